#!/usr/bin/env bash
# Shared by run.sh and test.sh: installs the Debian packages that are missing,
# then configures and builds into ./build.
set -euo pipefail

KV_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev
  libpugixml-dev libsqlite3-dev libicu-dev
  libgtest-dev libgmock-dev
  fonts-ipafont-gothic fonts-ipafont-mincho fontconfig
  xvfb xauth poppler-utils
  ccache
  qt6-translations-l10n
  cups libcups2-dev printer-driver-cups-pdf
  desktop-file-utils shared-mime-info libglib2.0-bin xdg-utils
)

# The benchmarks are built on request only (KV_BUILD_BENCH=ON in the environment, or a
# build folder configured with it), and only then is their library needed.
kv_bench_wanted() {
  local root
  root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  [[ "${KV_BUILD_BENCH:-}" == ON ]] ||
    grep -qs '^KV_BUILD_BENCH:BOOL=ON' "$root/build/CMakeCache.txt"
}

kv_install_packages() {
  local missing=() wanted=("${KV_PACKAGES[@]}")
  kv_bench_wanted && wanted+=(libbenchmark-dev)
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

kv_sudo() {
  if [ "$(id -u)" -ne 0 ]; then sudo "$@"; else "$@"; fi
}

kv_print_service_running() {
  LC_ALL=C lpstat -r 2>/dev/null | grep -q "is running"
}

# Printing goes through the system's print service (CUPS). A desktop starts it; a bare
# machine or a container without an init system does not, so it is started here.
kv_start_print_service() {
  command -v lpstat >/dev/null || return 0
  kv_print_service_running && return 0
  if [ -d /run/systemd/system ] && command -v systemctl >/dev/null; then
    kv_sudo systemctl start cups || true
  fi
  if ! kv_print_service_running; then
    echo "Starting the print service (cupsd)"
    kv_sudo cupsd || true
  fi
  for _ in $(seq 50); do
    kv_print_service_running && return 0
    sleep 0.2
  done
  echo "The print service (CUPS) does not start: the printing tests will be skipped." >&2
}

# The tests print to throw-away PDF printers: kv_qx9_test (A4, as an office printer here
# would be) and kv_qx9_test_letter (a printer whose default paper is Letter). Each writes
# its jobs as PDF files into /var/spool/cups-pdf/kv_qx9_test/<user>/. Made afresh each
# time; kv_remove_print_test_queues takes them away again.
KV_TEST_QUEUES=(kv_qx9_test:A4 kv_qx9_test_letter:Letter)
KV_TEST_QUEUE_OUT=/var/spool/cups-pdf/kv_qx9_test

kv_print_test_queues() {
  kv_print_service_running || return 0
  local ppd=lsb/usr/cups-pdf/CUPS-PDF_opt.ppd entry name paper
  kv_sudo install -d -m 1777 "$KV_TEST_QUEUE_OUT"
  for entry in "${KV_TEST_QUEUES[@]}"; do
    name="${entry%%:*}"
    paper="${entry#*:}"
    # The PDF printer reads the configuration named after its device, cups-pdf:/<name>.
    printf 'Out %s/${USER}\nLabel 2\n' "$KV_TEST_QUEUE_OUT" |
      kv_sudo tee "/etc/cups/cups-pdf-$name.conf" >/dev/null
    # pdftocairo keeps the text of the pages searchable on the way through PostScript, so
    # the tests can read back what was printed.
    kv_sudo lpadmin -p "$name" -E -v "cups-pdf:/$name" -m "$ppd" -o "PageSize=$paper" \
      -o pdftops-renderer-default=pdftocairo 2>/dev/null ||
      echo "Cannot create the test printer $name: the printing tests will be skipped." >&2
  done
}

kv_remove_print_test_queues() {
  kv_print_service_running || return 0
  local entry name
  for entry in "${KV_TEST_QUEUES[@]}"; do
    name="${entry%%:*}"
    kv_sudo lpadmin -x "$name" 2>/dev/null || true
    kv_sudo rm -f "/etc/cups/cups-pdf-$name.conf"
  done
}

kv_build() {
  local root
  root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  # A rebuild after a small change should take seconds, so the compiler goes through
  # ccache whenever it is there.
  local options=()
  command -v ccache >/dev/null && options=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  kv_bench_wanted && options+=(-DKV_BUILD_BENCH=ON)
  cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "${options[@]}" "$@" >/dev/null
  cmake --build "$root/build" -j "$(nproc)"
}
