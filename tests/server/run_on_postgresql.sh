#!/usr/bin/env bash
# Runs the server suite (the test binary given as $1, with any further arguments) against a
# throwaway PostgreSQL cluster: initdb in a temporary folder, a free loopback port, one
# database, all stopped and removed at the end. initdb refuses to run as root, so as root the
# cluster belongs to the `postgres` user that Debian's package creates. Missing PostgreSQL
# programs fail the run: scripts/setup installs them.
set -euo pipefail

test_binary=$1
shift

pg_bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)
if [ -z "$pg_bin" ] || [ ! -x "$pg_bin/initdb" ] || [ ! -x "$pg_bin/pg_ctl" ]; then
  echo "run_on_postgresql: PostgreSQL's server programs are missing (bash scripts/setup installs them)" >&2
  exit 1
fi

as_owner=()
if [ "$(id -u)" -eq 0 ]; then
  if ! id postgres >/dev/null 2>&1; then
    echo "run_on_postgresql: running as root needs the postgres user of Debian's postgresql package" >&2
    exit 1
  fi
  # In /tmp, whatever TMPDIR says: the postgres user must be able to reach the folder.
  cluster=$(mktemp -d /tmp/pathwell-pg.XXXXXX)
  chown postgres: "$cluster"
  as_owner=("$(command -v runuser || echo /usr/sbin/runuser)" -u postgres --)
else
  cluster=$(mktemp -d "${TMPDIR:-/tmp}/pathwell-pg.XXXXXX")
fi

cleanup() {
  "${as_owner[@]}" "$pg_bin/pg_ctl" -D "$cluster/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$cluster"
}
trap cleanup EXIT

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
user=pathwell
database=pathwell_test

"${as_owner[@]}" "$pg_bin/initdb" -D "$cluster/data" -U "$user" -A trust -E UTF8 --locale=C --no-sync >"$cluster/initdb.log" 2>&1 \
  || { cat "$cluster/initdb.log" >&2; exit 1; }
"${as_owner[@]}" "$pg_bin/pg_ctl" -D "$cluster/data" -l "$cluster/server.log" -w -t 60 \
  -o "-p $port -k $cluster -c listen_addresses=127.0.0.1 -c fsync=off" start >/dev/null \
  || { cat "$cluster/server.log" >&2; exit 1; }
"$pg_bin/createdb" -h 127.0.0.1 -p "$port" -U "$user" "$database"

echo "run_on_postgresql: cluster on 127.0.0.1:$port"
PATHWELL_SERVER_TEST_STORE="postgresql://$user@127.0.0.1:$port/$database" "$test_binary" "$@"
