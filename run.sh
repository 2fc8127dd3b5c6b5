#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program on a sample installation.
# ./run.sh [velmar|quell|darnow]   (or KV_EDITION=quell ./run.sh)
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
kv_install_packages
kv_build
edition="${1:-${KV_EDITION:-velmar}}"
echo "Built. Edition: $edition"
