# Shared by the scripts that build Qt from Debian's own qt6-base source (scripts/build-qt-windows,
# scripts/build-qt-web). Sourced, not run.

# The Debian version of the host's Qt (qt6-base-dev), whose source every cross build of Qt takes;
# empty when the host's Qt is missing.
qt_source_version() {
  dpkg-query -W -f='${source:Version}' qt6-base-dev 2>/dev/null || true
}

# Its upstream part: "6.4.2+dfsg-10" gives "6.4.2".
qt_source_upstream() {
  local upstream="${1%%+*}"
  echo "${upstream%%-*}"
}

# qt_source_fetch VERSION DIR: unpacks Debian's qt6-base source of VERSION into DIR/src unless it is
# there, through apt with a sources list, state and cache of its own (fetch-debian-source).
qt_source_fetch() {
  local qt_version="$1" work="$2"
  [[ -d "$work/src" ]] && return 0
  "$(dirname "${BASH_SOURCE[0]}")/fetch-debian-source" "$work" "qt6-base=$qt_version" "$work/src"
}

# qt_source_install BUILD PREFIX WORK: installs a finished build under a staging root at the final
# path (the path is written into Qt's own files), then moves it into place in one rename, so that a
# build stopped halfway never looks cached.
qt_source_install() {
  local build="$1" prefix="$2" work="$3"
  rm -rf "$work/stage"
  DESTDIR="$work/stage" cmake --install "$build" --strip >"$work/install.log"
  mkdir -p "$(dirname "$prefix")"
  mv "$work/stage$prefix" "$prefix"
}
