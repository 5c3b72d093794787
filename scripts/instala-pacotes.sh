#!/usr/bin/env bash
# Installs the Debian packages listed in pacotes.txt that are missing.
# Quick when everything is already there: apt is only called for what lacks.
set -euo pipefail
cd "$(dirname "$0")"

faltam=()
while read -r pacote; do
    [[ -z "$pacote" || "$pacote" == \#* ]] && continue
    if ! dpkg-query -W -f='${Status}' "$pacote" 2>/dev/null | grep -q "install ok installed"; then
        faltam+=("$pacote")
    fi
done < pacotes.txt

if ((${#faltam[@]})); then
    echo "Instalando: ${faltam[*]}"
    sudo_cmd=()
    [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -qq
    "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${faltam[@]}"
fi
