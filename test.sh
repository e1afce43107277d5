#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UBSan, starts a private PostgreSQL
# cluster and runs every test on both backends.
set -euo pipefail
cd "$(dirname "$0")"
scripts/packages.sh $(grep -hv '^#' scripts/deps.txt scripts/test-deps.txt)
# The GIS exports are tested under a locale whose decimal sign is a comma.
if ! locale -a 2>/dev/null | grep -qix 'nb_NO\.utf-\?8'; then
  if [ "$(id -u)" -eq 0 ]; then SUDO=(); else SUDO=(sudo); fi
  "${SUDO[@]}" localedef -i nb_NO -f UTF-8 nb_NO.UTF-8
fi
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTJ_SANITIZE=ON -DBUILD_TESTING=ON >/dev/null
cmake --build build-test

source scripts/pg-cluster.sh
pg_cluster_start
trap pg_cluster_stop EXIT

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-test --output-on-failure -j "$(nproc)" "$@"
