#!/usr/bin/env bash
# Installs what is missing, builds, creates the demo database build/demo.FB
# when it is missing, and starts the window.
set -euo pipefail
raiz="$(cd "$(dirname "$0")" && pwd)"
bash "$raiz/scripts/instala-pacotes.sh"
bash "$raiz/scripts/compila.sh"
if [[ ! -f "$raiz/build/demo.FB" ]]; then
    bash "$raiz/scripts/cria-banco.sh" "$raiz/build/demo.FB"
fi
exec "$raiz/build/conversor-tavrin"
