#!/bin/sh
# Tests the web page in Debian's Chromium: serves build-web/site on
# 127.0.0.1 and runs tests/web/page_test.js against it and the native
# program. puppeteer-core (pinned in tests/web/package-lock.json) comes from
# the npm registry into build-web/test-tools; it downloads no browser.
# Usage: tools/test-web.sh [--picture FILE.png]   (keeps a picture of the page)
#        tools/test-web.sh --bench               (measures the page's budgets instead)
set -eu
cd "$(dirname "$0")/.."
top=$(pwd)
picture=""
run="--test tests/web/page_test.js"
if [ "${1:-}" = "--picture" ]; then picture=$(realpath -m "$2"); fi
if [ "${1:-}" = "--bench" ]; then run="bench/web_page.js"; fi

tools="$top/build-web/test-tools"
if ! cmp -s tests/web/package-lock.json "$tools/package-lock.json" 2>/dev/null ||
  [ ! -d "$tools/node_modules/puppeteer-core" ]; then
  rm -rf "$tools"
  mkdir -p "$tools"
  cp tests/web/package.json tests/web/package-lock.json "$tools/"
  (cd "$tools" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --silent)
fi

work=$(mktemp -d)
server=""
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$work"' EXIT INT TERM
# A free port of 127.0.0.1, chosen by the server itself.
python3 - "$top/build-web/site" "$work/port" <<'PY' &
import functools, http.server, sys
class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass
handler = functools.partial(Quiet, directory=sys.argv[1])
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
with open(sys.argv[2] + ".tmp", "w") as f:
    f.write(str(server.server_address[1]))
import os; os.rename(sys.argv[2] + ".tmp", sys.argv[2])
server.serve_forever()
PY
server=$!
for _ in $(seq 100); do [ -f "$work/port" ] && break; sleep 0.1; done
port=$(cat "$work/port")

LOBEMAP_URL="http://127.0.0.1:$port/" LOBEMAP_BINARY="$top/build/lobemap" \
  LOBEMAP_SOURCE="$top" LOBEMAP_WORK="$work" LOBEMAP_PICTURE="$picture" \
  NODE_PATH="$tools/node_modules" node $run
