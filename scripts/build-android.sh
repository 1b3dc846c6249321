#!/usr/bin/env bash
# Builds the Android app (an APK) in one command, from a Qt for Android installation and the
# Android SDK and NDK, none of which Debian packages (docs/android.md):
#
#   scripts/build-android.sh --qt QT_ANDROID --sdk SDK --ndk NDK [--host-qt QT_HOST]
#                            [--build DIR] [--release]
#
#   --qt       Qt for Android, one ABI's folder (~/Qt/6.4.3/android_arm64_v8a); or QT_ANDROID_ROOT
#   --host-qt  the desktop Qt of the same version, whose tools the build runs (~/Qt/6.4.3/gcc_64);
#              or QT_HOST_PATH; by default the gcc_64 folder beside --qt
#   --sdk      the Android SDK (~/Android/Sdk); or ANDROID_SDK_ROOT
#   --ndk      the Android NDK (~/Android/Sdk/ndk/23.1.7779620); or ANDROID_NDK_ROOT
#   --build    the build folder (build-android in the checkout)
#   --release  a release build (unsigned unless QT_ANDROID_SIGN_APK and a keystore are set up)
#
# It checks everything first and names each part that is missing or is not what it should be,
# then exits with status 2 without building; a failing configure or build exits with status 1.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
usage() { sed -n '5,14s/^# \{0,1\}//p' "$0"; }

qt=${QT_ANDROID_ROOT:-}
host=${QT_HOST_PATH:-}
sdk=${ANDROID_SDK_ROOT:-}
ndk=${ANDROID_NDK_ROOT:-}
build=$root/build-android
type=Debug
while (($#)); do
  case $1 in
    --qt | --host-qt | --sdk | --ndk | --build)
      [[ $# -ge 2 && -n $2 ]] || { echo "build-android: $1 needs a folder" >&2; usage >&2; exit 2; }
      case $1 in
        --qt) qt=$2 ;; --host-qt) host=$2 ;; --sdk) sdk=$2 ;; --ndk) ndk=$2 ;; --build) build=$2 ;;
      esac
      shift 2
      ;;
    --release) type=Release; shift ;;
    -h | --help) usage; exit 0 ;;
    *) echo "build-android: unknown argument '$1'" >&2; usage >&2; exit 2 ;;
  esac
done
if [[ -z $host && -n $qt ]]; then
  beside=$(dirname "$(realpath -m "$qt")")/gcc_64
  [[ -d $beside ]] && host=$beside
fi

missing=()
# need WHAT VALUE HOW TEST...: VALUE must be set, be a folder and hold each path of TEST.
need() {
  local what=$1 value=$2 how=$3
  shift 3
  if [[ -z $value ]]; then
    missing+=("$what: not given ($how)")
    return
  fi
  if [[ ! -d $value ]]; then
    missing+=("$what: $value is not there")
    return
  fi
  local path
  for path in "$@"; do
    # shellcheck disable=SC2206 # a pattern, expanded here
    local found=($value/$path)
    if [[ ! -e ${found[0]} ]]; then
      missing+=("$what: $value has no $path, so it is not $(article "$what")")
      return
    fi
  done
}
article() { case $1 in [AEIOU]*) echo "an $1" ;; *) echo "a $1" ;; esac; }

need "Qt for Android" "$qt" "--qt or QT_ANDROID_ROOT" bin/qt-cmake lib/cmake/Qt6/qt.toolchain.cmake mkspecs/android-clang
need "desktop Qt" "$host" "--host-qt or QT_HOST_PATH, or a gcc_64 folder beside the Qt for Android" bin/androiddeployqt
need "Android SDK" "$sdk" "--sdk or ANDROID_SDK_ROOT" 'platforms/android-*' 'build-tools/*'
need "Android NDK" "$ndk" "--ndk or ANDROID_NDK_ROOT" source.properties toolchains/llvm/prebuilt
java=${JAVA_HOME:+$JAVA_HOME/bin/}javac
command -v "$java" >/dev/null || missing+=("JDK: no javac (set JAVA_HOME, or put a JDK's bin folder on PATH; Qt 6.4 wants JDK 11)")
for tool in cmake ninja; do
  command -v $tool >/dev/null || missing+=("$tool: not installed (Debian: apt install ${tool/ninja/ninja-build})")
done
if ((${#missing[@]})); then
  echo "build-android: cannot build the Android app; missing:" >&2
  printf '  - %s\n' "${missing[@]}" >&2
  echo "build-android: docs/android.md says where each comes from" >&2
  exit 2
fi

echo "== build-android: configuring in $build with $qt"
"$qt/bin/qt-cmake" -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=$type -DBUILD_TESTING=OFF \
  -DQT_HOST_PATH="$(realpath "$host")" -DANDROID_SDK_ROOT="$(realpath "$sdk")" -DANDROID_NDK_ROOT="$(realpath "$ndk")" \
  || { echo "build-android: configuring failed (above)" >&2; exit 1; }
echo "== build-android: building the APK"
cmake --build "$build" --target apk || { echo "build-android: the build failed (above)" >&2; exit 1; }
mapfile -t apks < <(find "$build/android-build" -name '*.apk' 2>/dev/null)
((${#apks[@]})) || { echo "build-android: the build made no APK under $build/android-build" >&2; exit 1; }
printf 'build-android: made %s\n' "${apks[@]}"
