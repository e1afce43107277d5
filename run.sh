#!/usr/bin/env bash
# Installs what is missing, builds a release build and starts Tjeldbok.
# Program options are passed on, e.g. ./run.sh --dir ~/ringing
set -euo pipefail
cd "$(dirname "$0")"
scripts/packages.sh $(grep -v '^#' scripts/deps.txt)
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build-release --target tjeldbok
exec build-release/tjeldbok "$@"
