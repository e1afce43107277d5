# Sourced by test.sh: a private PostgreSQL cluster on a free port in a temporary directory.
# initdb refuses to run as root, so as root the cluster runs as the postgres user.
pg_cluster_start() {
  local bindir
  bindir=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)
  PG_DIR=$(mktemp -d /tmp/tjpg.XXXXXX)
  PG_PORT=$(/usr/bin/python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
  if [ "$(id -u)" -eq 0 ]; then
    chown postgres "$PG_DIR"; PG_AS=(runuser -u postgres --); PG_USER=postgres
  else
    PG_AS=(); PG_USER=$(id -un)
  fi
  "${PG_AS[@]}" "$bindir/initdb" -D "$PG_DIR/data" -U "$PG_USER" -A trust -E UTF8 --locale=C.UTF-8 >"$PG_DIR/initdb.log" 2>&1 \
    || { cat "$PG_DIR/initdb.log"; return 1; }
  "${PG_AS[@]}" "$bindir/pg_ctl" -D "$PG_DIR/data" -l "$PG_DIR/server.log" -w \
    -o "-p $PG_PORT -k $PG_DIR -c listen_addresses='' -c fsync=off -c max_connections=300" start >/dev/null \
    || { cat "$PG_DIR/server.log"; return 1; }
  export TJ_TEST_PG="host=$PG_DIR port=$PG_PORT user=$PG_USER"
  PG_BINDIR=$bindir
}
pg_cluster_stop() {
  [ -n "${PG_DIR:-}" ] || return 0
  "${PG_AS[@]}" "$PG_BINDIR/pg_ctl" -D "$PG_DIR/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$PG_DIR"
}
