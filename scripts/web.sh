#!/usr/bin/env bash
# The game in a browser: `build` compiles it with Emscripten into build/web/ (index.html,
# parking-game.js, parking-game.wasm), `serve` serves that folder on 127.0.0.1, `test`
# builds it and plays it in headless chromium (web/test/). As root it installs the Debian
# packages it needs; Bullet and SQLite are compiled for the web from Debian's source
# packages, of the versions pinned below, and kept under build/web-deps/.
# Usage: scripts/web.sh build|serve [PORT]|test
set -euo pipefail
cd "$(dirname "$0")/.."

# The source packages the web build is made and tested with (Debian 12).
BULLET_VERSION=3.24+dfsg-2
SQLITE_VERSION=3.40.1-2+deb12u2

deps_dir=build/web-deps
out_dir=build/web
jobs=${JOBS:-$(nproc)}
# Debian's emscripten runs its optimiser with node and finds Debian's acorn only here.
export NODE_PATH=/usr/share/nodejs

usage() {
  sed -n '2,7s/^# \{0,1\}//p' "$0"
}

install_packages() {
  scripts/deps.sh emscripten chromium nodejs dpkg-dev tcl libstb-dev fonts-dejavu-core
}

# apt-get source needs a deb-src entry for the archive the machine installs from.
add_source_entry() {
  local entry=/etc/apt/sources.list.d/parking-game-web-src.sources
  if apt-cache showsrc bullet 2>/dev/null | grep -q "^Version: $BULLET_VERSION$"; then return; fi
  if [ "$(id -u)" -ne 0 ]; then
    echo "error: apt has no deb-src entry for bullet $BULLET_VERSION; as root this script adds" >&2
    echo "$entry for the archive the machine installs from" >&2
    exit 1
  fi
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$entry"
  else
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >"${entry%.sources}.list"
  fi
  apt-get update -qq
}

# Unpacks `package` of `version` (pinned as `setting` above) from Debian's source archive
# into $deps_dir/src.
fetch_source() {
  local package=$1 version=$2 setting=$3
  local found
  found=$(apt-cache showsrc "$package" | sed -n 's/^Version: //p' | tr '\n' ' ')
  if ! grep -qw -- "$version" <<<"$found"; then
    echo "error: the web build is pinned to the source package $package $version," >&2
    echo "but the archive offers: ${found:-nothing}. Update $setting in scripts/web.sh" >&2
    echo "after checking the game against the new version." >&2
    exit 1
  fi
  mkdir -p "$deps_dir/src"
  (cd "$deps_dir/src" && rm -rf "$package-$version" && mkdir "$package-$version" &&
    cd "$package-$version" && apt-get source -qq --download-only "$package=$version" &&
    dpkg-source --no-check -x ./*.dsc tree >/dev/null)
}

build_bullet() {
  local stamp=$deps_dir/bullet-$BULLET_VERSION.done
  [ -f "$stamp" ] && return
  echo "== Bullet $BULLET_VERSION for the web"
  fetch_source bullet "$BULLET_VERSION" BULLET_VERSION
  emcmake cmake -Wno-dev -S "$deps_dir/src/bullet-$BULLET_VERSION/tree" -B "$deps_dir/bullet-build" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PWD/$deps_dir/prefix" \
    -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_EXTRAS=OFF \
    -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DBUILD_BULLET3=OFF -DBUILD_SHARED_LIBS=OFF \
    -DINSTALL_LIBS=ON -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF -DUSE_GLUT=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF >/dev/null
  cmake --build "$deps_dir/bullet-build" -j "$jobs" --target BulletDynamics BulletCollision LinearMath
  mkdir -p "$deps_dir/prefix/lib" "$deps_dir/prefix/include/bullet"
  find "$deps_dir/bullet-build" -name 'lib*.a' -exec cp {} "$deps_dir/prefix/lib/" \;
  (cd "$deps_dir/src/bullet-$BULLET_VERSION/tree/src" &&
    find . -name '*.h' -exec cp --parents {} "$OLDPWD/$deps_dir/prefix/include/bullet/" \;)
  touch "$stamp"
}

# SQLite's single-file form is generated from its source tree with the host's compiler
# and tclsh, then compiled with emcc: no threads (the web store commits on the main
# thread) and exclusive locking, so WAL keeps its index in memory instead of a shared
# memory file the browser's file system cannot map.
build_sqlite() {
  local stamp=$deps_dir/sqlite-$SQLITE_VERSION.done
  [ -f "$stamp" ] && return
  echo "== SQLite $SQLITE_VERSION for the web"
  fetch_source sqlite3 "$SQLITE_VERSION" SQLITE_VERSION
  local tree=$PWD/$deps_dir/src/sqlite3-$SQLITE_VERSION/tree
  mkdir -p "$deps_dir/sqlite-gen"
  (cd "$deps_dir/sqlite-gen" && "$tree/configure" --disable-tcl >/dev/null && make -s sqlite3.c >/dev/null)
  mkdir -p "$deps_dir/prefix/lib" "$deps_dir/prefix/include"
  emcc -O2 -c "$deps_dir/sqlite-gen/sqlite3.c" -o "$deps_dir/sqlite-gen/sqlite3.o" \
    -DSQLITE_THREADSAFE=0 -DSQLITE_DEFAULT_LOCKING_MODE=1 -DSQLITE_OMIT_LOAD_EXTENSION
  emar rcs "$deps_dir/prefix/lib/libsqlite3.a" "$deps_dir/sqlite-gen/sqlite3.o"
  cp "$deps_dir/sqlite-gen/sqlite3.h" "$deps_dir/prefix/include/"
  touch "$stamp"
}

# Debian's header-only libraries, seen by emcc through links (its own include folders
# come first, so /usr/include itself cannot be searched).
link_headers() {
  local folder=$deps_dir/prefix/include/web-headers
  mkdir -p "$folder"
  for name in glm nlohmann stb; do ln -sfn "/usr/include/$name" "$folder/$name"; done
}

build() {
  install_packages
  add_source_entry
  build_bullet
  build_sqlite
  link_headers
  echo "== the game for the web"
  cmake --preset web >/dev/null
  cmake --build --preset web -j "$jobs"
  mkdir -p "$out_dir"
  cp web/shell/index.html build/web-build/parking-game.js build/web-build/parking-game.wasm "$out_dir/"
  echo "wrote $out_dir: index.html parking-game.js parking-game.wasm"
}

serve() {
  [ -f "$out_dir/index.html" ] || { echo "error: no $out_dir yet: run scripts/web.sh build" >&2; exit 1; }
  exec node web/serve.js "$out_dir" "${1:-8080}"
}

case "${1:-}" in
  build) build ;;
  serve) serve "${2:-}" ;;
  test)
    build
    echo "== the browser test (headless chromium)"
    node web/test/browser-test.js "$out_dir"
    ;;
  -h | --help | help) usage ;;
  *)
    [ -n "${1:-}" ] && echo "error: unknown command: $1" >&2
    usage >&2
    exit 2
    ;;
esac
