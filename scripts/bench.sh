#!/usr/bin/env bash
# Installs what is missing, builds tjbench in Release (build-bench), starts a private PostgreSQL
# cluster and runs the benchmark on both backends. Arguments go to tjbench (see docs/benchmark.md),
# e.g. scripts/bench.sh --sizes 10000,100000 --rows 100000
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/packages.sh $(grep -hv '^#' scripts/deps.txt) libgeographiclib-dev postgresql postgresql-client
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTJ_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build build-bench --target tjbench

source scripts/pg-cluster.sh
pg_cluster_start
trap pg_cluster_stop EXIT

build-bench/bench/tjbench "$@"
