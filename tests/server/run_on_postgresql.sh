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

# A free loopback port below the range the kernel hands out for outgoing connections and for
# port 0: no other test's connection can take it between this check and the cluster's start.
free_port() {
  python3 - <<'PICK'
import random, socket
with open("/proc/sys/net/ipv4/ip_local_port_range") as f:
    low = int(f.read().split()[0])
for _ in range(200):
    port = random.randrange(min(10000, low - 1000), low)
    with socket.socket() as s:
        try:
            s.bind(("127.0.0.1", port))
        except OSError:
            continue
    print(port)
    break
PICK
}

user=pathwell
database=pathwell_test

"${as_owner[@]}" "$pg_bin/initdb" -D "$cluster/data" -U "$user" -A trust -E UTF8 --locale=C --no-sync >"$cluster/initdb.log" 2>&1 \
  || { cat "$cluster/initdb.log" >&2; exit 1; }
# Another cluster (a second tree's run) may still take the same port at the same moment: then
# the start is tried again on another.
started=no
for attempt in 1 2 3 4 5; do
  port=$(free_port)
  [ -n "$port" ] || { echo "run_on_postgresql: no free loopback port" >&2; exit 1; }
  log="$cluster/server-$attempt.log"
  if "${as_owner[@]}" "$pg_bin/pg_ctl" -D "$cluster/data" -l "$log" -w -t 60 \
    -o "-p $port -k $cluster -c listen_addresses=127.0.0.1 -c fsync=off" start >/dev/null; then
    started=yes
    break
  fi
  grep -q "Address already in use" "$log" || break
done
[ "$started" = yes ] || { cat "$log" >&2; exit 1; }
"$pg_bin/createdb" -h 127.0.0.1 -p "$port" -U "$user" "$database"

echo "run_on_postgresql: cluster on 127.0.0.1:$port"
PATHWELL_SERVER_TEST_STORE="postgresql://$user@127.0.0.1:$port/$database" "$test_binary" "$@"
