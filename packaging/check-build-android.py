#!/usr/bin/python3
"""scripts/build-android.sh without the Android tools: what it says and does when a part is
missing or is not what it should be, and the configure it runs when every part is there. The
parts are stand-in folders laid out as the Qt installer, the Android SDK, the NDK and a JDK lay
theirs out; the stand-in qt-cmake notes its arguments and fails as a broken configure would.

    check-build-android.py SCRIPT SOURCE-DIR
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

script = ""
source_dir = ""

PARTS = {
    "qt": ["android_arm64_v8a/bin/qt-cmake", "android_arm64_v8a/lib/cmake/Qt6/qt.toolchain.cmake",
           "android_arm64_v8a/mkspecs/android-clang/qmake.conf"],
    "host": ["gcc_64/bin/androiddeployqt"],
    "sdk": ["Sdk/platforms/android-33/android.jar", "Sdk/build-tools/33.0.0/aapt2"],
    "ndk": ["ndk/source.properties", "ndk/toolchains/llvm/prebuilt/linux-x86_64/bin/clang"],
    "jdk": ["jdk/bin/javac"],
}
STAND_IN_QT_CMAKE = """#!/bin/sh
printf '%s\\n' "$@" > "$QT_CMAKE_ARGUMENTS"
echo "stand-in qt-cmake: no Android toolchain here" >&2
exit 3
"""


class BuildAndroidScript(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.folder)
        for paths in PARTS.values():
            for path in paths:
                full = os.path.join(self.folder, path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, "w") as f:
                    f.write("#!/bin/sh\nexit 0\n")
                os.chmod(full, 0o755)
        with open(self.path("android_arm64_v8a/bin/qt-cmake"), "w") as f:
            f.write(STAND_IN_QT_CMAKE)
        self.arguments_file = os.path.join(self.folder, "qt-cmake-arguments")
        self.build = os.path.join(self.folder, "build")

    def path(self, relative):
        return os.path.join(self.folder, relative)

    def options(self):
        return ["--qt", self.path("android_arm64_v8a"), "--sdk", self.path("Sdk"),
                "--ndk", self.path("ndk"), "--build", self.build]

    def run_script(self, arguments, env_extra=None):
        env = {k: v for k, v in os.environ.items()
               if k not in ("QT_ANDROID_ROOT", "QT_HOST_PATH", "ANDROID_SDK_ROOT", "ANDROID_NDK_ROOT")}
        env.update({"JAVA_HOME": self.path("jdk"), "QT_CMAKE_ARGUMENTS": self.arguments_file})
        env.update(env_extra or {})
        return subprocess.run([script] + arguments, env=env, capture_output=True, text=True,
                              timeout=60)

    def configured(self):
        if not os.path.exists(self.arguments_file):
            return None
        with open(self.arguments_file) as f:
            return f.read().splitlines()

    def test_names_every_part_when_none_is_given(self):
        result = self.run_script([], {"JAVA_HOME": self.path("none")})
        self.assertEqual(result.returncode, 2, result.stderr)
        for said in ["Qt for Android: not given (--qt or QT_ANDROID_ROOT)",
                     "desktop Qt: not given (--host-qt or QT_HOST_PATH",
                     "Android SDK: not given (--sdk or ANDROID_SDK_ROOT)",
                     "Android NDK: not given (--ndk or ANDROID_NDK_ROOT)",
                     "JDK: no javac"]:
            self.assertIn(said, result.stderr)
        self.assertIsNone(self.configured())

    def test_names_the_one_part_that_is_wrong(self):
        cases = [
            # what is broken, how, and what the script must say of it
            ("a desktop Qt, not Qt for Android", "android_arm64_v8a/lib/cmake/Qt6/qt.toolchain.cmake",
             "Qt for Android: {}/android_arm64_v8a has no lib/cmake/Qt6/qt.toolchain.cmake, so it is "
             "not a Qt for Android"),
            ("no desktop Qt beside it", "gcc_64", "desktop Qt: not given"),
            ("an SDK without a platform", "Sdk/platforms",
             "Android SDK: {}/Sdk has no platforms/android-*, so it is not an Android SDK"),
            ("no NDK at all", "ndk", "Android NDK: {}/ndk is not there"),
            ("a JDK without its compiler", "jdk/bin/javac", "JDK: no javac"),
        ]
        for what, remove, said in cases:
            with self.subTest(what):
                self.setUp()
                said = said.format(self.folder)
                target = self.path(remove)
                if os.path.isdir(target):
                    shutil.rmtree(target)
                else:
                    os.remove(target)
                result = self.run_script(self.options())
                self.assertEqual(result.returncode, 2, result.stderr)
                self.assertIn(said, result.stderr)
                # Only that part is named.
                self.assertEqual(result.stderr.count("\n  - "), 1, result.stderr)
                self.assertIsNone(self.configured())

    def test_configures_with_every_part_and_reports_a_failing_configure(self):
        for how in ("options", "environment"):
            with self.subTest(how):
                self.setUp()
                if how == "options":
                    result = self.run_script(self.options())
                else:
                    result = self.run_script(["--build", self.build], {
                        "QT_ANDROID_ROOT": self.path("android_arm64_v8a"),
                        "QT_HOST_PATH": self.path("gcc_64"),
                        "ANDROID_SDK_ROOT": self.path("Sdk"),
                        "ANDROID_NDK_ROOT": self.path("ndk")})
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertIn("build-android: configuring failed", result.stderr)
                arguments = self.configured()
                self.assertIsNotNone(arguments, result.stderr)
                for expected in [["-S", os.path.realpath(source_dir)], ["-B", self.build],
                                 ["-G", "Ninja"]]:
                    index = arguments.index(expected[0])
                    self.assertEqual(arguments[index + 1], expected[1])
                for define in ["-DQT_HOST_PATH=" + os.path.realpath(self.path("gcc_64")),
                               "-DANDROID_SDK_ROOT=" + os.path.realpath(self.path("Sdk")),
                               "-DANDROID_NDK_ROOT=" + os.path.realpath(self.path("ndk")),
                               "-DBUILD_TESTING=OFF", "-DCMAKE_BUILD_TYPE=Debug"]:
                    self.assertIn(define, arguments)

    def test_refuses_what_it_does_not_know(self):
        for arguments, status, said in [(["--sdk"], 2, "--sdk needs a folder"),
                                        (["--apk"], 2, "unknown argument '--apk'"),
                                        (["--help"], 0, "")]:
            with self.subTest(arguments=arguments):
                result = self.run_script(arguments)
                self.assertEqual(result.returncode, status, result.stderr)
                self.assertIn(said, result.stderr)
                self.assertIn("scripts/build-android.sh --qt", result.stdout + result.stderr)
                self.assertIsNone(self.configured())


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: check-build-android.py SCRIPT SOURCE-DIR")
    script, source_dir = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
