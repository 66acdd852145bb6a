#!/usr/bin/env bash
# Builds the game for the browser into build-web/ (index.html, index.js, index.wasm, index.data),
# or serves that folder on localhost.
#   scripts/web.sh          build (installs Debian's emscripten and what else is missing)
#   scripts/web.sh serve [PORT]   serve build-web/ (default port 8080) and print the address
#
# Emscripten's own ports download from the internet, so SDL2, Bullet, SQLite and Dear ImGui are
# built from Debian's source packages instead, once, into a cache outside the clone keyed by their
# versions (GALLOP_WEB_CACHE, default ${XDG_CACHE_HOME:-$HOME/.cache}/gallop-web). apt reads the
# script's own source list through its options; the machine's apt configuration is never touched.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

if [ "${1:-build}" = serve ]; then
  port=${2:-8080}
  [ -f build-web/index.html ] || { echo "web.sh: build-web/ has no game yet; run scripts/web.sh first" >&2; exit 1; }
  echo "gallop in a browser: http://localhost:$port/"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web
fi
[ "${1:-build}" = build ] || { echo "usage: scripts/web.sh [build | serve [PORT]]" >&2; exit 2; }

scripts/install-packages.sh emscripten dpkg-dev tcl ccache python3
jobs=${GALLOP_WEB_JOBS:-$(nproc)}
cache_root=${GALLOP_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/gallop-web}
apt_dir=$cache_root/apt
mkdir -p "$apt_dir/lists/partial"

# --- Debian's sources, through a source list of our own ---------------------------------------
echo "deb-src http://deb.debian.org/debian bookworm main" >"$apt_dir/sources.list"
apt_opts=(-o Dir::Etc::SourceList="$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
  -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache" -o Debug::NoLocking=1)
mkdir -p "$apt_dir/cache/archives/partial"
source_packages=(libsdl2 bullet sqlite3 imgui)
version_of() { apt-cache "${apt_opts[@]}" showsrc "$1" 2>/dev/null | awk '/^Version:/ {print $2; exit}'; }
# A warm cache needs no network: the lists fetched the first time name the versions.
if [ -z "$(version_of libsdl2)" ]; then
  apt-get "${apt_opts[@]}" update -qq
fi
emcc_version=$(emcc --version | awk 'NR==1 {print $NF == "()" ? $(NF-1) : $NF}')
key="emcc-$emcc_version"
for p in "${source_packages[@]}"; do
  v=$(version_of "$p")
  [ -n "$v" ] || { echo "web.sh: Debian has no source package $p" >&2; exit 1; }
  key="$key-$p-$v"
done
cache=$cache_root/$key
prefix=$cache/prefix
export EMCC_CORES=$jobs
# emcc runs its clang through ccache, so a second clean build compiles only what changed.
command -v ccache >/dev/null && export EM_COMPILER_WRAPPER=ccache
# Debian keeps the JavaScript modules emscripten runs (acorn) where its own Node looks, which a
# Node from elsewhere does not.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
mkdir -p "$cache/src"

fetch() {   # unpacks Debian's source of $1 under $cache/src once
  local dir
  dir=$(find "$cache/src" -maxdepth 1 -type d -name "$2-*" | head -1)
  if [ -z "$dir" ]; then
    (cd "$cache/src" && apt-get "${apt_opts[@]}" source -qq "$1=$(version_of "$1")" >/dev/null 2>&1)
    dir=$(find "$cache/src" -maxdepth 1 -type d -name "$2-*" | head -1)
  fi
  echo "$dir"
}

# --- the dependencies, each built once -------------------------------------------------------
if [ ! -f "$prefix/.complete" ]; then
  started=$(date +%s)
  echo "web.sh: building SDL2, Bullet, SQLite and Dear ImGui for the browser into $cache"
  rm -rf "$prefix" "$cache/build"
  mkdir -p "$prefix/include" "$prefix/lib" "$cache/build"

  sdl=$(fetch libsdl2 libsdl2)
  emcmake cmake -S "$sdl" -B "$cache/build/sdl2" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_THREADS=OFF >/dev/null
  cmake --build "$cache/build/sdl2" --parallel "$jobs" >/dev/null
  cmake --install "$cache/build/sdl2" >/dev/null

  bullet=$(fetch bullet bullet)
  emcmake cmake -S "$bullet" -B "$cache/build/bullet" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF -DBUILD_BULLET2_DEMOS=OFF \
    -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF \
    -DBUILD_PYBULLET=OFF -DBUILD_BULLET3=OFF -DINSTALL_LIBS=ON -DUSE_GLUT=OFF \
    -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF >/dev/null
  cmake --build "$cache/build/bullet" --parallel "$jobs" \
    --target LinearMath BulletCollision BulletDynamics >/dev/null
  for lib in LinearMath BulletCollision BulletDynamics; do
    cp "$(find "$cache/build/bullet" -name "lib$lib.a" | head -1)" "$prefix/lib/"
  done
  mkdir -p "$prefix/include/bullet"
  (cd "$bullet/src" && find . -name '*.h' -exec cp --parents {} "$prefix/include/bullet/" \;)

  # SQLite's one-file amalgamation is made by its own tools (a native compiler and tclsh).
  sqlite=$(fetch sqlite3 sqlite3)
  mkdir -p "$cache/build/sqlite"
  (cd "$cache/build/sqlite" && "$sqlite/configure" --quiet >/dev/null && make -s sqlite3.c >/dev/null 2>&1)
  emcc -O2 -c "$cache/build/sqlite/sqlite3.c" -o "$cache/build/sqlite/sqlite3.o" \
    -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0
  emar rcs "$prefix/lib/libsqlite3.a" "$cache/build/sqlite/sqlite3.o"
  cp "$cache/build/sqlite/sqlite3.h" "$prefix/include/"

  # Dear ImGui's core and its OpenGL 3 back end; Debian keeps its stb parts in libstb-dev, whose
  # headers also give the stb library the window's screenshots are written with.
  imgui=$(fetch imgui imgui)
  mkdir -p "$cache/build/imgui" "$cache/build/stb" "$prefix/include/imgui/backends" "$prefix/include/stb"
  for h in stb_rect_pack.h stb_truetype.h stb_image_write.h; do cp "/usr/include/stb/$h" "$prefix/include/stb/"; done
  printf '#define STB_RECT_PACK_IMPLEMENTATION\n#include <stb/stb_rect_pack.h>\n#define STB_TRUETYPE_IMPLEMENTATION\n#include <stb/stb_truetype.h>\n#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include <stb/stb_image_write.h>\n' \
    >"$cache/build/stb/stb.c"
  emcc -O2 -c "$cache/build/stb/stb.c" -o "$cache/build/stb/stb.o" -I"$prefix/include"
  emar rcs "$prefix/lib/libstb.a" "$cache/build/stb/stb.o"
  objs=()
  for s in "$imgui"/imgui.cpp "$imgui"/imgui_draw.cpp "$imgui"/imgui_tables.cpp "$imgui"/imgui_widgets.cpp \
           "$imgui"/backends/imgui_impl_opengl3.cpp; do
    o=$cache/build/imgui/$(basename "$s").o
    emcc -O2 -c "$s" -o "$o" -I"$imgui" -I"$prefix/include" -DIMGUI_IMPL_OPENGL_ES3 \
      -DIMGUI_DISABLE_STB_RECT_PACK_IMPLEMENTATION -DIMGUI_STB_RECT_PACK_FILENAME='<stb/stb_rect_pack.h>' \
      -DIMGUI_DISABLE_STB_TRUETYPE_IMPLEMENTATION -DIMGUI_STB_TRUETYPE_FILENAME='<stb/stb_truetype.h>' &
    objs+=("$o")
  done
  wait
  emar rcs "$prefix/lib/libimgui.a" "${objs[@]}"
  cp "$imgui"/*.h "$prefix/include/imgui/"
  cp "$imgui"/backends/imgui_impl_opengl3*.h "$prefix/include/imgui/backends/"

  # Header-only libraries come from Debian's -dev packages, copied so that no other system header
  # can shadow emscripten's own.
  cp -r /usr/include/nlohmann /usr/include/glm "$prefix/include/"
  touch "$prefix/.complete"
  echo "web.sh: dependencies built in $(( $(date +%s) - started )) s"
fi

# --- the game ----------------------------------------------------------------------------------
started=$(date +%s)
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DGALLOP_WERROR=ON \
  -DGALLOP_WEB_DEPS="$prefix" >/dev/null
cmake --build build-web --parallel "$jobs"
echo "web.sh: the game built in $(( $(date +%s) - started )) s: $root/build-web/index.html (scripts/web.sh serve plays it)"
