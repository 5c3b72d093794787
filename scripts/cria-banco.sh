#!/usr/bin/env bash
# Creates a new Firebird database at the given path from the sample target
# schema sql/destino.sql, through the embedded engine (no server needed).
# Usage: cria-banco.sh CAMINHO.FB
# Page size 8192; forced writes off, since these are demo, test and benchmark
# databases that can always be made again.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
destino="$1"
[[ "$destino" = /* ]] || destino="$PWD/$destino"
if [[ -e "$destino" ]]; then
    echo "O arquivo $destino já existe." >&2
    exit 1
fi
roteiro="$(mktemp)"
trap 'rm -f "$roteiro"' EXIT
{
    echo "CREATE DATABASE '$destino' USER 'SYSDBA' PAGE_SIZE 8192 DEFAULT CHARACTER SET WIN1252;"
    echo "INPUT '$raiz/sql/destino.sql';"
} > "$roteiro"
if ! isql-fb -q -bail -i "$roteiro" < /dev/null; then
    rm -f "$destino"
    echo "Falha ao criar o banco $destino." >&2
    exit 1
fi
gfix -user SYSDBA -write async "$destino"
