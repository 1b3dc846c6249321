#!/usr/bin/python3
"""The android/ folder that Qt's Android deployment builds the app from, checked without an
Android build: the manifest says what docs/android.md says (the store's id, no permission,
both orientations, Qt's activity with the library Qt names), every resource it names exists,
the icon files are what tools/make_app_icon.py makes of the icon today, and Android's own
resource tools compile the resources and link them with the manifest against the Android
framework that Debian ships (Android 10).

    check-android.py ANDROID-DIR STORE-ID
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

ANDROID = "{http://schemas.android.com/apk/res/android}"
FRAMEWORK = "/usr/share/android-framework-res/framework-res.apk"
# Attributes Qt's template uses that are newer than the Android 10 framework the link runs
# against; the real build compiles against a newer one.
NEWER_THAN_FRAMEWORK = ["allowNativeHeapPointerTagging"]

android_dir = ""
store_id = ""


def manifest():
    return ET.parse(os.path.join(android_dir, "AndroidManifest.xml")).getroot()


def activity():
    return manifest().find("application/activity")


def meta_data(name):
    for item in activity().findall("meta-data"):
        if item.get(ANDROID + "name") == name:
            return item.get(ANDROID + "value")
    return None


def resources_named(kind):
    """Names of the resources of one kind ("drawable", "mipmap", "color") under res/."""
    names = set()
    res = os.path.join(android_dir, "res")
    for folder in glob.glob(os.path.join(res, kind + "*")):
        names.update(os.path.splitext(name)[0] for name in os.listdir(folder))
    for values in glob.glob(os.path.join(res, "values*", "*.xml")):
        for item in ET.parse(values).getroot().findall(kind):
            names.add(item.get("name"))
    return names


class Manifest(unittest.TestCase):
    def test_names_the_app_by_the_store_id(self):
        self.assertEqual(manifest().get("package"), store_id)

    def test_asks_for_no_permission_and_lets_qt_add_none(self):
        root = manifest()
        self.assertEqual([item.get(ANDROID + "name") for item in root.iter() if "permission" in item.tag], [])
        with open(os.path.join(android_dir, "AndroidManifest.xml"), encoding="utf-8") as fh:
            text = fh.read()
        # Either comment would let androiddeployqt add what Qt's modules list.
        for marker in ("<!-- %%INSERT_PERMISSIONS", "<!-- %%INSERT_FEATURES"):
            with self.subTest(marker=marker):
                self.assertNotIn(marker, text)

    def test_starts_qt_activity_from_the_launcher(self):
        item = activity()
        self.assertEqual(item.get(ANDROID + "name"), "org.qtproject.qt.android.bindings.QtActivity")
        self.assertEqual(item.get(ANDROID + "exported"), "true")
        filters = [(f.find("action").get(ANDROID + "name"), f.find("category").get(ANDROID + "name"))
                   for f in item.findall("intent-filter")]
        self.assertIn(("android.intent.action.MAIN", "android.intent.category.LAUNCHER"), filters)

    def test_turns_with_the_device_and_leaves_the_change_to_qt(self):
        item = activity()
        self.assertIn(item.get(ANDROID + "screenOrientation"),
                      {"unspecified", "user", "fullUser", "sensor", "fullSensor"})
        changes = set(item.get(ANDROID + "configChanges").split("|"))
        # Without these Android restarts the activity on every turn, and the game with it.
        for change in ("orientation", "screenSize", "screenLayout", "smallestScreenSize", "keyboardHidden"):
            with self.subTest(change=change):
                self.assertIn(change, changes)

    def test_lets_qt_fill_in_the_library_and_version(self):
        self.assertEqual(meta_data("android.app.lib_name"), "-- %%INSERT_APP_LIB_NAME%% --")
        root = manifest()
        self.assertEqual(root.get(ANDROID + "versionCode"), "-- %%INSERT_VERSION_CODE%% --")
        self.assertEqual(root.get(ANDROID + "versionName"), "-- %%INSERT_VERSION_NAME%% --")

    def test_every_resource_named_exists(self):
        texts = []
        for path in [os.path.join(android_dir, "AndroidManifest.xml")] + glob.glob(
                os.path.join(android_dir, "res", "**", "*.xml"), recursive=True):
            with open(path, encoding="utf-8") as fh:
                texts.append(fh.read())
        named = set()
        for text in texts:
            named.update(re.findall(r'"@(drawable|mipmap|color)/([a-z0-9_]+)"', text))
        self.assertTrue(named)
        for kind, name in sorted(named):
            with self.subTest(resource=f"@{kind}/{name}"):
                self.assertIn(name, resources_named(kind))


class Icon(unittest.TestCase):
    def test_files_are_what_the_generator_makes(self):
        root = os.path.dirname(os.path.abspath(android_dir))
        with tempfile.TemporaryDirectory() as made:
            subprocess.run([sys.executable, os.path.join(root, "tools", "make_app_icon.py"), "--out", made],
                           check=True, stdout=subprocess.DEVNULL)
            for path in glob.glob(os.path.join(made, "**", "*.*"), recursive=True):
                relative = os.path.relpath(path, made)
                with self.subTest(file=relative):
                    with open(path, encoding="utf-8") as fresh, open(os.path.join(root, relative), encoding="utf-8") as kept:
                        self.assertEqual(kept.read(), fresh.read(), "run tools/make_app_icon.py again")

    def test_adaptive_icon_has_all_three_layers(self):
        adaptive = ET.parse(os.path.join(android_dir, "res", "mipmap-anydpi-v26", "ic_launcher.xml")).getroot()
        self.assertEqual(adaptive.tag, "adaptive-icon")
        self.assertEqual(sorted(child.tag for child in adaptive), ["background", "foreground", "monochrome"])


class AndroidTools(unittest.TestCase):
    def test_resources_compile_and_link_with_the_manifest(self):
        with tempfile.TemporaryDirectory() as work:
            compiled = os.path.join(work, "res.zip")
            subprocess.run(["aapt2", "compile", "--dir", os.path.join(android_dir, "res"), "-o", compiled],
                           check=True)
            # As androiddeployqt would leave it, less what Android 10 does not know.
            with open(os.path.join(android_dir, "AndroidManifest.xml"), encoding="utf-8") as fh:
                text = fh.read()
            text = text.replace("-- %%INSERT_VERSION_CODE%% --", "10000").replace("-- %%INSERT_VERSION_NAME%% --", "1.0")
            text = text.replace("-- %%INSERT_APP_LIB_NAME%% --", "quibbet_arm64-v8a")
            text = text.replace("-- %%INSERT_APP_ARGUMENTS%% --", "")
            for attribute in NEWER_THAN_FRAMEWORK:
                text = re.sub(r'\s+android:%s="[^"]*"' % attribute, "", text)
            linked_manifest = os.path.join(work, "AndroidManifest.xml")
            with open(linked_manifest, "w", encoding="utf-8") as fh:
                fh.write(text)
            apk = os.path.join(work, "app.apk")
            linked = subprocess.run(["aapt2", "link", "-o", apk, "-I", FRAMEWORK, "--manifest", linked_manifest,
                                     "--min-sdk-version", "23", "--target-sdk-version", "29", compiled],
                                    capture_output=True, text=True)
            self.assertEqual(linked.returncode, 0, linked.stderr)
            badging = subprocess.run(["aapt2", "dump", "badging", apk], capture_output=True, text=True,
                                     check=True).stdout
            self.assertIn(f"package: name='{store_id}'", badging)
            self.assertIn("application-label:'Quibbet'", badging)
            self.assertNotIn("uses-permission", badging)


if __name__ == "__main__":
    android_dir, store_id = sys.argv[1], sys.argv[2]
    if not shutil.which("aapt2") or not os.path.exists(FRAMEWORK):
        print("check-android: needs aapt2 and Android's framework resources (aapt, android-framework-res)")
        sys.exit(1)
    unittest.main(argv=sys.argv[:1], verbosity=2)
