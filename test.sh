#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite headless.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
kv_install_packages
kv_build -DKV_BUILD_TESTS=ON
# The printing tests print through real (PDF) printers of the print service.
kv_start_print_service
kv_print_test_queues
[ "${KV_KEEP_PRINT_QUEUES:-}" = 1 ] || trap kv_remove_print_test_queues EXIT
export QT_QPA_PLATFORM=offscreen
cd build
ctest --output-on-failure -j "$(nproc)" "$@"
