#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite.
set -euo pipefail
raiz="$(cd "$(dirname "$0")" && pwd)"
bash "$raiz/scripts/instala-pacotes.sh"
bash "$raiz/scripts/compila.sh"
cd "$raiz/build"
ctest --output-on-failure -j"$(nproc)" "$@"
