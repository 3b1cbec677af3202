#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
# SPDX-License-Identifier: GPL-3.0-or-later

"""Tries the web site in headless Chromium as a user would: real key presses,
the browser's clipboard, the end page; measures the start and two commands;
keeps screenshots. Ends with the line "Browser tests: N passed, M failed".

    scripts/web/browser-tests.py SITE_DIR SCREENSHOT_DIR

Needs Debian's chromium, chromium-driver and python3-selenium (run with
Debian's /usr/bin/python3, which has selenium).
"""
import os
import socket
import subprocess
import sys
import tempfile
import time

from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

MAIN_TITLE = "Tavik-Codierung"
SAMPLE_BITS = 7842
SAMPLE_SYMBOLS = 1819
START_LIMIT_MS = 5000

site, shots = sys.argv[1], sys.argv[2]
os.makedirs(shots, exist_ok=True)
passed = failed = 0


def check(name, ok, detail=""):
    global passed, failed
    if ok:
        passed += 1
        print(f"  ok: {name}" + (f" ({detail[:100]})" if detail else ""), flush=True)
    else:
        failed += 1
        print(f"  FAILED: {name}" + (f" ({detail[:100]})" if detail else ""), flush=True)
    return ok


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


port = free_port()
server = subprocess.Popen([sys.executable, os.path.join(os.path.dirname(__file__), "serve.py"),
                           site, str(port)], stdout=subprocess.DEVNULL)
url = f"http://127.0.0.1:{port}/"
profile = tempfile.TemporaryDirectory()

options = webdriver.ChromeOptions()
options.binary_location = "/usr/bin/chromium"
for argument in ("--headless=new", "--no-sandbox", "--disable-dev-shm-usage",
                 # WebGL without a GPU: Chromium's software renderer.
                 "--enable-unsafe-swiftshader", "--use-angle=swiftshader",
                 "--lang=de-DE", f"--user-data-dir={profile.name}", "--window-size=1366,900"):
    options.add_argument(argument)
options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
driver.set_script_timeout(60)
driver.execute_cdp_cmd("Browser.grantPermissions", {
    "origin": url.rstrip("/"), "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})


def viewport(width, height, ratio):
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": ratio, "mobile": False})


def windows():
    """The program's visible windows, the active one first marked with '*'."""
    try:
        text = driver.execute_script(
            "return window.tavikInstance ? window.tavikInstance.tavikWindowList : null")
    except WebDriverException:
        return []
    return [] if text is None else text.splitlines()


def active():
    return next((w[1:] for w in windows() if w.startswith("*")), None)


def click_client(title, x, y):
    """Clicks at (x, y) in the client area of the window with this title
    (pages at scale 1 only)."""
    line = next((w for w in windows() if w.lstrip("*").startswith(title)), None)
    if line is None:
        print(f"  (no window {title!r} to click in: {windows()})")
        return
    left, top, _, _ = (int(v) for v in line.split("\t")[1].split())
    canvas = driver.find_element("css selector", "#program canvas")
    origin = driver.execute_script(
        "const r = arguments[0].getBoundingClientRect(); return [r.left, r.top];", canvas)
    driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
        "type": "mousePressed", "x": origin[0] + left + x, "y": origin[1] + top + y,
        "button": "left", "clickCount": 1})
    driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
        "type": "mouseReleased", "x": origin[0] + left + x, "y": origin[1] + top + y,
        "button": "left", "clickCount": 1})
    time.sleep(0.3)


def wait_for(predicate, seconds=10):
    end = time.time() + seconds
    while time.time() < end:
        if predicate():
            return True
        time.sleep(0.1)
    return predicate()


def shown(title, seconds=10):
    return wait_for(lambda: any(w.lstrip("*").startswith(title) for w in windows()), seconds)


def gone(title, seconds=10):
    return wait_for(lambda: not any(w.lstrip("*").startswith(title) for w in windows()), seconds)


def is_active(title, seconds=5):
    return wait_for(lambda: (active() or "").startswith(title), seconds)


def keys(*sequence):
    """Presses the keys one after the other; a tuple is a chord."""
    for key in sequence:
        chain = ActionChains(driver)
        if isinstance(key, tuple):
            *modifiers, last = key
            for modifier in modifiers:
                chain.key_down(modifier)
            chain.send_keys(last)
            for modifier in reversed(modifiers):
                chain.key_up(modifier)
        else:
            chain.send_keys(key)
        chain.perform()
        time.sleep(0.25)


def clipboard():
    return driver.execute_async_script(
        "const done = arguments[0];"
        "navigator.clipboard.readText().then(done, e => done('clipboard: ' + e));")


def copy_field():
    driver.execute_async_script(
        "const done = arguments[0]; navigator.clipboard.writeText('').then(done, done);")
    keys((Keys.CONTROL, "a"), (Keys.CONTROL, "c"))
    time.sleep(0.5)
    return clipboard()


def start(seconds=30):
    """Loads the page; milliseconds from the request to the shown main window
    (asked every 20 ms), or None."""
    driver.get(url)
    end = time.time() + seconds
    while time.time() < end:
        try:
            now, text = driver.execute_script(
                "return [performance.now(), window.tavikInstance ?"
                " window.tavikInstance.tavikWindowList || '' : '']")
        except WebDriverException:
            now, text = None, ""
        if any(w.lstrip("*").startswith(MAIN_TITLE) for w in text.splitlines()):
            return now
        time.sleep(0.02)
    return None


def shot(name):
    driver.save_screenshot(os.path.join(shots, name + ".png"))


def sample_code(text):
    groups = text.split()
    bits = sum(len(g) for g in groups)
    clean = all(set(g) <= {"0", "1"} and 3 <= len(g) <= 6 for g in groups)
    return bits == SAMPLE_BITS and len(groups) == SAMPLE_SYMBOLS and clean, \
        f"{bits} bits in {len(groups)} groups"


try:
    print("The program at 1366 x 768", flush=True)
    viewport(1366, 768, 1)
    painted = start()
    check(f"starts within {START_LIMIT_MS / 1000:g} s", painted is not None and painted <= START_LIMIT_MS,
          f"painted after {painted:.0f} ms" if painted else "not painted")
    check("the main window has the keyboard", is_active(MAIN_TITLE))

    keys(Keys.TAB, Keys.TAB, Keys.TAB, Keys.ENTER, Keys.ENTER)
    time.sleep(2)
    keys((Keys.SHIFT, Keys.TAB))
    ok, detail = sample_code(copy_field())
    check("Tab Tab Tab Enter Enter codes the sample text; the output field holds its code", ok, detail)
    time.sleep(1)
    shot("main-1366x768")

    keys((Keys.CONTROL, "i"))
    check("Ctrl+I opens Auswertung", shown("Auswertung") and is_active("Auswertung"))
    time.sleep(1)
    shot("evaluation-1366x768")
    keys(Keys.ESCAPE)
    check("Escape closes it", gone("Auswertung"))
    check("... and the main window has the keyboard again", is_active(MAIN_TITLE))
    keys(Keys.F7)
    check("F7 opens Schritte at once", shown("Schritte") and is_active("Schritte"))
    keys(Keys.ESCAPE)
    check("Escape closes it", gone("Schritte"))
    keys(Keys.F7)
    check("F7 opens it again at once", shown("Schritte"))
    keys(Keys.ESCAPE)
    check("... and Escape closes it", gone("Schritte"))
    # F8 and F1 are the browser's own keys elsewhere (caret browsing, help):
    # the page keeps them for the program.
    keys(Keys.F8)
    check("F8 opens Decodieren", shown("Decodieren") and is_active("Decodieren"))
    keys(Keys.F1)
    check("F1 there opens Hilfe", shown("Hilfe") and is_active("Hilfe"))
    keys(Keys.ESCAPE)
    check("Escape closes Hilfe", gone("Hilfe"))
    is_active("Decodieren")
    keys(Keys.ESCAPE)
    check("Escape closes Decodieren", gone("Decodieren"))
    check("... and the main window has the keyboard again", is_active(MAIN_TITLE))

    is_active(MAIN_TITLE)
    # Wiederholen (Alt+W) empties the fields; then a click on "Eingabetext
    # bereigen".
    keys((Keys.ALT, "w"))
    click_client(MAIN_TITLE, 335, 277)
    check("an empty input brings the box Achtung", shown("Achtung") and is_active("Achtung"))
    shot("attention-1366x768")
    keys(Keys.ENTER)
    check("Enter answers it", gone("Achtung"))
    check("... and the main window has the keyboard again", is_active(MAIN_TITLE))
    click_client(MAIN_TITLE, 300, 180)  # into the input field
    keys(*"Grüße Köln Ä 7")
    time.sleep(0.5)
    typed = copy_field()
    check("German keys type into the input field", typed == "Grüße Köln Ä 7", repr(typed))
    click_client(MAIN_TITLE, 335, 277)  # "Eingabetext bereigen"
    time.sleep(1)
    click_client(MAIN_TITLE, 300, 180)
    cleaned = copy_field()
    check("... and the program goes on and cleans the new text",
          cleaned.strip() == "GRUESZE KOELN AE SIEBEN", repr(cleaned))

    keys((Keys.ALT, "c"))
    ended = wait_for(lambda: driver.execute_script(
        "return !document.getElementById('ended').hidden"), 10)
    check("Schließen (Alt+C) shows the end page", ended)
    shot("ended")
    if ended:
        restarted = time.time()
        driver.find_element("id", "restart").click()
        check("its button starts the program again",
              shown(MAIN_TITLE, 30) and is_active(MAIN_TITLE), f"{time.time() - restarted:.1f} s")

    print("The commands' times in the browser", flush=True)
    times = {}
    for caption in ("Eingabetext bereigen", "Codesatz generieren"):
        is_active(MAIN_TITLE)
        times[caption] = driver.execute_script(
            "return window.tavikInstance.tavikTimedClick(arguments[0])", caption)
        check(f"{caption}: the sample text", times[caption] is not None and times[caption] >= 0,
              f"{times[caption]:.1f} ms")
    # The longest text the window takes, in letters only (an umlaut or a
    # digit would grow it beyond the limit when cleaned, and bring a box).
    long_text = ("Die Sonne scheint am Abend. " * 2500)[:65534]
    driver.execute_script("window.tavikInstance.tavikTimedClick('Wiederholen')")
    driver.execute_script("window.tavikInstance.tavikSetInput(arguments[0])", long_text)
    for caption in ("Eingabetext bereigen", "Codesatz generieren"):
        took = driver.execute_script(
            "return window.tavikInstance.tavikTimedClick(arguments[0])", caption)
        check(f"{caption}: 65,534 characters", took is not None and took >= 0, f"{took:.1f} ms")

    print("The program at 1024 x 768, device pixel ratio 2", flush=True)
    viewport(1024, 768, 2)
    painted = start()
    check("starts", painted is not None, f"painted after {painted:.0f} ms" if painted else "")
    keys(Keys.TAB, Keys.TAB, Keys.TAB, Keys.ENTER, Keys.ENTER)
    time.sleep(2)
    whole = driver.execute_script("""
        const canvas = document.querySelector('#program canvas');
        return canvas ? [canvas.clientWidth, canvas.clientHeight, canvas.width, canvas.height] : null;""")
    check("the page's canvas has the screen's pixels", whole is not None and whole[2] == 2 * whole[0],
          f"{whole}")
    shot("main-1024x768-dpr2")

    print("Offline", flush=True)
    cached = driver.execute_async_script(
        "const done = arguments[0];"
        "caches.keys().then(names => done(names.filter(n => n.startsWith('tavik-codierung-'))));")
    check("the service worker keeps the files of this version", len(cached) == 1, f"{cached}")
    server.terminate()
    server.wait()
    painted = start(15)
    check("with the server gone the page starts from the browser's copy", painted is not None,
          f"painted after {painted:.0f} ms" if painted else "")
finally:
    problems = [e["message"] for e in driver.get_log("browser")
                if e["level"] == "SEVERE" or "Content Security Policy" in e["message"]
                or "Content-Security-Policy" in e["message"]]
    for message in problems[:20]:
        print("  browser: " + message[:300])
    driver.quit()
    server.terminate()
    server.wait()

print(f"Browser tests: {passed} passed, {failed} failed")
sys.exit(1 if failed else 0)
