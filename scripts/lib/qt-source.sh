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
# there. It is fetched through apt with a sources list, state and cache of its own, so the machine's
# apt sources and lists stay as they are: the source lines are the machine's Debian bookworm lines,
# turned into deb-src.
qt_source_fetch() {
  local qt_version="$1" work="$2"
  [[ -d "$work/src" ]] && return 0
  local apt_dir="$work/apt"
  rm -rf "$apt_dir" "$work/fetch" "$work/src.partial"
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/sources.list.d" "$work/fetch"
  {
    shopt -s nullglob
    # One-line sources: deb [options] URI SUITE COMPONENTS...
    grep -hE '^[[:space:]]*deb[[:space:]]' /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null \
      | grep -E '[[:space:]]bookworm(-updates|-security|/updates)?[[:space:]]' | sed -E 's/^[[:space:]]*deb/deb-src/' || true
    # deb822 sources: the stanzas whose suites are bookworm's.
    local file
    for file in /etc/apt/sources.list.d/*.sources; do
      awk 'BEGIN { RS = ""; FS = "\n" }
        {
          uris = ""; suites = ""; comps = ""; signed = ""
          for (i = 1; i <= NF; i++) {
            if ($i ~ /^URIs:/) uris = substr($i, 6)
            else if ($i ~ /^Suites:/) suites = substr($i, 8)
            else if ($i ~ /^Components:/) comps = substr($i, 12)
            else if ($i ~ /^Signed-By:/) signed = substr($i, 11)
          }
          if (suites !~ /bookworm/) next
          gsub(/^ +| +$/, "", signed)
          n = split(uris, u, " "); m = split(suites, s, " ")
          for (a = 1; a <= n; a++) for (b = 1; b <= m; b++) if (s[b] ~ /^bookworm/)
            print "deb-src" (signed != "" ? " [signed-by=" signed "]" : "") " " u[a] " " s[b] " " comps
        }' "$file"
    done
  } | sort -u >"$apt_dir/sources.list"
  if ! grep -q . "$apt_dir/sources.list"; then
    echo "deb-src http://deb.debian.org/debian bookworm main" >"$apt_dir/sources.list"
  fi
  echo "Source lines:"; sed 's/^/  /' "$apt_dir/sources.list"
  local apt_options=(
    -o Dir::Etc::SourceList="$apt_dir/sources.list"
    -o Dir::Etc::SourceParts="$apt_dir/sources.list.d"
    -o Dir::State="$apt_dir"
    -o Dir::State::Lists="$apt_dir/lists"
    -o Dir::Cache="$apt_dir/cache"
    -o APT::Sandbox::User=root
  )
  apt-get "${apt_options[@]}" -q update
  (cd "$work/fetch" && apt-get "${apt_options[@]}" -q source --download-only "qt6-base=$qt_version")
  dpkg-source -x "$work/fetch"/qt6-base_*.dsc "$work/src.partial"
  mv "$work/src.partial" "$work/src"
  rm -rf "$work/fetch" "$apt_dir"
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
