// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts Tavik-Codierung in the page: checks what the browser needs, loads
// the program with a progress bar, scales it to fit a small screen, keeps
// the program's shortcut keys from the browser and shows the end page when
// the program's main window closes.
'use strict';

(function () {
  // The main window with Qt's title bar and frame, in CSS pixels at scale 1.
  const kWindowWidth = 1140;
  const kWindowHeight = 660;

  const body = document.body;
  const program = document.getElementById('program');
  const loading = document.getElementById('loading');
  const bar = document.getElementById('loading-bar');

  function show(id) {
    for (const section of document.querySelectorAll('.notice')) section.hidden = section.id !== id;
    // Qt measures the element while it loads: it stays in the page until the
    // program has ended or cannot run.
    program.hidden = id === 'ended' || id === 'unsupported';
  }

  function unsupported(text) {
    document.getElementById('unsupported-text').textContent = text;
    show('unsupported');
  }

  function hasWebGL() {
    try {
      const canvas = document.createElement('canvas');
      return !!(canvas.getContext('webgl2') || canvas.getContext('webgl'));
    } catch (e) {
      return false;
    }
  }

  // The keys the program uses that browsers also take for themselves (help,
  // caret browsing, find, the menus): the page keeps them for the program.
  // Ctrl+C, Ctrl+V and Ctrl+X stay with the browser, whose copy and paste
  // reach the program.
  function keepsForProgram(event) {
    if (event.key === 'F1' || event.key === 'F3' || event.key === 'F6' || event.key === 'F7' ||
        event.key === 'F8' || event.key === 'F10') {
      return true;
    }
    if (event.altKey && !event.ctrlKey && !event.metaKey) return true;  // the mnemonics
    if ((event.ctrlKey || event.metaKey) && !event.altKey) {
      return ['i', 'f', 'g', 'p', 's', 'o', 'h', 'u'].includes(event.key.toLowerCase());
    }
    return false;
  }

  window.addEventListener('keydown', function (event) {
    if (keepsForProgram(event)) event.preventDefault();
  }, true);

  // The window needs about 1140 x 660 CSS pixels; on a smaller page Qt draws
  // it scaled down (and, on a screen of higher pixel density, still at the
  // screen's own resolution).
  function scaleFactor() {
    const width = program.clientWidth || window.innerWidth;
    const height = program.clientHeight || window.innerHeight;
    const factor = Math.min(1, width / kWindowWidth, height / kWindowHeight);
    return Math.max(0.5, Math.floor(factor * 100) / 100);
  }

  function loadWasm(imports, success) {
    const expected = Number(body.dataset.wasmSize) || 0;
    fetch('tavik-codierung.wasm').then(function (response) {
      if (!response.ok) throw new Error('HTTP ' + response.status);
      if (!response.body || !expected) return response.arrayBuffer();
      const reader = response.body.getReader();
      const chunks = [];
      let received = 0;
      function pump() {
        return reader.read().then(function (part) {
          if (part.done) {
            const bytes = new Uint8Array(received);
            let at = 0;
            for (const chunk of chunks) {
              bytes.set(chunk, at);
              at += chunk.length;
            }
            return bytes.buffer;
          }
          chunks.push(part.value);
          received += part.value.length;
          bar.value = Math.min(95, 95 * received / expected);
          return pump();
        });
      }
      return pump();
    }).then(function (bytes) {
      bar.value = 97;
      return WebAssembly.instantiate(bytes, imports);
    }).then(function (result) {
      bar.value = 100;
      success(result.instance, result.module);
    }).catch(function (error) {
      console.error(error);
      unsupported('Tavik-Codierung konnte nicht geladen werden (' + error.message + ').');
    });
    return {};
  }

  function ended() {
    show('ended');
    document.getElementById('restart').focus();
  }

  function start() {
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
      unsupported('Dieser Browser kann Tavik-Codierung nicht ausführen: ihm fehlt WebAssembly.');
      return;
    }
    if (!hasWebGL()) {
      unsupported('Dieser Browser kann Tavik-Codierung nicht anzeigen: ihm fehlt WebGL ' +
                  '(oder es ist ausgeschaltet).');
      return;
    }
    const factor = scaleFactor();
    window.tavikStarted = performance.now();
    createQtAppInstance({
      qtContainerElements: [program],
      instantiateWasm: loadWasm,
      preRun: [function (module) {
        if (factor < 1) module.ENV.QT_SCALE_FACTOR = String(factor);
      }],
      onRuntimeInitialized: function () {
        show('program');
        window.tavikShown = performance.now();
      },
      tavikEnded: ended,
      print: function (text) { console.log(text); },
      printErr: function (text) { console.warn(text); },
      onAbort: function (what) {
        unsupported('Tavik-Codierung wurde mit einem Fehler beendet (' + what + ').');
      },
    }).then(function (instance) {
      window.tavikInstance = instance;
    }, function (error) {
      console.error(error);
      unsupported('Tavik-Codierung konnte nicht gestartet werden.');
    });
  }

  document.getElementById('restart').addEventListener('click', function () {
    location.reload();
  });

  // Offline after the first visit, where the browser allows a service
  // worker (HTTPS, or localhost).
  if ('serviceWorker' in navigator && window.isSecureContext && !body.dataset.noServiceWorker) {
    navigator.serviceWorker.register('sw.js').catch(function (error) {
      console.warn('Kein Offline-Betrieb: ' + error.message);
    });
  }

  // The program's script is loaded after this one; start once it is there.
  const script = document.createElement('script');
  script.src = 'tavik-codierung.js';
  script.onload = start;
  script.onerror = function () {
    unsupported('Tavik-Codierung konnte nicht geladen werden.');
  };
  show('loading');
  document.head.appendChild(script);
})();
