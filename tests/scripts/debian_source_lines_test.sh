#!/usr/bin/env bash
# scripts/debian-source-lines on apt folders of several shapes: the deb-src
# lines it gives for the one-line and the deb822 forms, the lines it leaves
# out, and its refusal when the machine names no Debian mirror.
set -euo pipefail
program=$(dirname "$0")/../../scripts/debian-source-lines
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failures=0

# Writes standard input into a file of the apt folders.
write() { # folder/path
  mkdir -p "$(dirname "$root/$1")"
  cat >"$root/$1"
}

# Compares what the program prints for an apt folder with what is expected.
check() { # folder expected
  local actual
  actual=$("$program" "$root/$1" bookworm 2>&1) || actual="refused: $actual"
  if [ "$actual" != "$2" ]; then
    echo "FAIL: $1"
    diff <(echo "$2") <(echo "$actual") || true
    failures=$((failures + 1))
  fi
}

# A Debian 12 machine as installed: deb822 only, and files apt does not read.
write installed/sources.list.d/debian.sources <<'END'
Types: deb
# http://snapshot.debian.org/archive/debian/20250520T000000Z
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
END
write installed/sources.list.d/other.sources.disabled <<'END'
Types: deb
URIs: http://disabled.example/debian
Suites: bookworm
Components: main
END
check installed "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm-updates main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian-security bookworm-security main"

# The one-line form, with options, comments, other releases and other archives.
write one-line/sources.list <<'END'
# deb http://commented.example/debian bookworm main
deb http://ftp.de.debian.org/debian/ bookworm main contrib non-free-firmware
deb-src http://ftp.de.debian.org/debian/ bookworm main
deb [ arch=amd64 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg ] http://security.debian.org/debian-security bookworm-security main # security
deb http://ftp.de.debian.org/debian/ bookworm-updates contrib
END
write one-line/sources.list.d/extra.list <<'END'
deb https://deb.nodesource.com/node_20.x nodistro main
deb http://deb.debian.org/debian sid main
  deb	http://mirror.example/debian bookworm-backports main
END
write one-line/sources.list.d/google.list.disabled <<'END'
deb http://disabled.example/debian bookworm main
END
check one-line "deb-src [ arch=amd64 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg ] http://security.debian.org/debian-security bookworm-security main
deb-src http://ftp.de.debian.org/debian/ bookworm main
deb-src http://mirror.example/debian bookworm-backports main"

# deb822 stanzas with several types and addresses, switched off, for sources
# only, and with a key of their own.
write deb822/sources.list.d/mirrors.sources <<'END'
Types: deb deb-src
URIs: http://one.example/debian http://two.example/debian
Suites: bookworm
Components: main contrib

Enabled: no
Types: deb
URIs: http://off.example/debian
Suites: bookworm
Components: main

types: deb-src
uris: http://sources-only.example/debian
suites: bookworm
components: main

Types: deb
URIs: http://keyed.example/debian
Suites: bookworm-updates
Components: main
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 Comment: a key: of its own
 .
 mDMEZAAAABYJKwYBBAHaRw8BAQdA
 -----END PGP PUBLIC KEY BLOCK-----
END
check deb822 "deb-src http://keyed.example/debian bookworm-updates main
deb-src http://one.example/debian bookworm main
deb-src http://two.example/debian bookworm main"

# No Debian mirror for this release's main component.
write none/sources.list <<'END'
deb https://deb.nodesource.com/node_20.x nodistro main
deb http://deb.debian.org/debian sid main
deb http://deb.debian.org/debian bookworm contrib
END
check none "refused: debian-source-lines: no deb line for Debian bookworm main in $root/none"

[ "$failures" -eq 0 ] || exit 1
echo "debian-source-lines: every case passed"
