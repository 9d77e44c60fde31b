// Arcwise's page: starts the program (arcwise.js and arcwise.wasm) in the canvas, with what a desktop
// would give it from its environment: the language, from ?lang= in the address or else the
// browser's languages; the design's faces and the faces of that language's script only (the table
// in arcwise-site.js); Qt's own translation of that language. It shows the loading progress, a note
// where the browser lacks WebAssembly or WebGL, and a page with a way back when the program ends, all
// in the program's language (arcwise-texts.js).
// No inline script and no eval, so that the page runs under a strict Content-Security-Policy.
"use strict";

(function () {
  const $ = (id) => document.getElementById(id);
  const canvas = $("screen");

  function show(section) {
    for (const id of ["loading", "unsupported", "failed", "ended"])
      $(id).hidden = id !== section;
    canvas.hidden = section !== null && section !== "loading";
  }

  for (const button of document.querySelectorAll("button.again"))
    button.addEventListener("click", () => location.reload());

  // The browser's "pt-BR" is the program's "pt_BR"; the program picks from the list as on a desktop
  // (LANGUAGE), English where English comes first or it speaks none of them.
  const asked = new URLSearchParams(location.search).get("lang");
  const wanted = (asked ? [asked] : navigator.languages || [navigator.language || "en"])
    .map((tag) => tag.replace(/-/g, "_"))
    .filter((tag) => /^[A-Za-z]{2,3}(_[A-Za-z0-9]+)*$/.test(tag));

  // The language the program will speak, for the fonts and Qt's translation: the first one wanted
  // that it speaks, itself or by its language alone ("de_AT" reads "de", "pt_PT" reads "pt_BR").
  // Chinese goes by its characters: traditional in Taiwan, Hong Kong and Macao ("zh_TW"),
  // simplified elsewhere ("zh_CN"). Old codes stand for their languages: "iw" Hebrew, "in"
  // Indonesian.
  const oldCodes = { iw: "he", in: "id" };
  function chineseFile(tag) {
    const parts = tag.split("_").slice(1).map((p) => p.toLowerCase());
    const traditional = parts.includes("hant") ||
      (!parts.includes("hans") && ["tw", "hk", "mo"].some((region) => parts.includes(region)));
    return traditional ? "zh_TW" : "zh_CN";
  }
  function spokenLanguage() {
    for (const tag of wanted) {
      let primary = tag.split("_")[0].toLowerCase();
      primary = oldCodes[primary] || primary;
      if (primary === "en")
        return "en";
      if (arcwiseSite.languages.includes(tag))
        return tag;
      if (primary === "zh") {
        if (arcwiseSite.languages.includes(chineseFile(tag)))
          return chineseFile(tag);
        continue;
      }
      const same = arcwiseSite.languages.find((l) => l === primary || l.split("_")[0] === primary);
      if (same)
        return same;
    }
    return "en";
  }
  const language = spokenLanguage();
  document.documentElement.lang = language.replace(/_/g, "-");

  // The page's own texts in that language (arcwise-texts.js, arcwise-translations.js), from right to
  // left where it is written so.
  const translated = arcwisePageTranslations[language] || {};
  function text(key, value) {
    const english = arcwisePageTexts[key];
    const shown = translated[english] || english;
    return value === undefined ? shown : shown.replace("%1", value);
  }
  document.documentElement.dir = ["ar", "fa", "he", "ur"].includes(language.split("_")[0]) ? "rtl" : "ltr";
  document.title = text("title");
  for (const element of document.querySelectorAll("[data-text]"))
    element.textContent = text(element.dataset.text);

  function webGLAvailable() {
    try {
      const probe = document.createElement("canvas");
      return !!(probe.getContext("webgl2") || probe.getContext("webgl"));
    } catch (e) {
      return false;
    }
  }
  if (typeof WebAssembly !== "object" || !webGLAvailable()) {
    show("unsupported");
    return;
  }

  const fontFiles = [...new Set(arcwiseSite.fonts.filter(([l]) => l === "*" || l === language).map(([, f]) => f))];
  const qtFiles = arcwiseSite.qtTranslations.includes(language) ? ["translations/qtbase_" + language + ".qm"] : [];

  // Progress over every file: the program weighs most.
  const progress = $("loading-progress");
  const loaded = new Map();
  const sizes = new Map();
  function updateProgress() {
    let done = 0, total = 0;
    for (const [file, size] of sizes) {
      total += size;
      done += Math.min(loaded.get(file) || 0, size);
    }
    if (total > 0) {
      progress.value = done / total;
      const amount = text("progress", Math.round(100 * done / total));
      progress.setAttribute("aria-valuetext", amount);
      $("loading-amount").textContent = amount;
    }
  }

  async function fetchBytes(file, guess) {
    const response = await fetch(file);
    if (!response.ok)
      throw new Error(file + ": " + response.status + " " + response.statusText);
    // Served compressed, the length is the compressed one: the progress is then a guess.
    const length = Number(response.headers.get("Content-Length")) || guess;
    sizes.set(file, length);
    if (!response.body)
      return new Uint8Array(await response.arrayBuffer());
    const reader = response.body.getReader();
    const parts = [];
    let received = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done)
        break;
      parts.push(value);
      received += value.length;
      loaded.set(file, received);
      if (received > sizes.get(file))
        sizes.set(file, received);
      updateProgress();
    }
    const bytes = new Uint8Array(received);
    let at = 0;
    for (const part of parts) {
      bytes.set(part, at);
      at += part.length;
    }
    return bytes;
  }

  function loadScript(src) {
    return new Promise((resolve, reject) => {
      const script = document.createElement("script");
      script.src = src;
      script.onload = resolve;
      script.onerror = () => reject(new Error(src + " could not be loaded"));
      document.body.appendChild(script);
    });
  }

  function fail(text) {
    $("failed-text").textContent = text;
    show("failed");
  }

  // Called by the program (platform/PlatformWeb.cpp) when it has ended.
  window.arcwiseEnded = function () {
    show("ended");
    $("ended").querySelector("button").focus();
  };

  // A web page has no F10 where the browser keeps it (Firefox's menu bar, a Chromebook's top row):
  // Alt+M stands in for it, handed to the program as the F10 it expects.
  window.addEventListener("keydown", (event) => {
    if (event.altKey && !event.ctrlKey && !event.metaKey && (event.code === "KeyM")) {
      event.preventDefault();
      event.stopImmediatePropagation();
      for (const type of ["keydown", "keyup"])
        canvas.dispatchEvent(new KeyboardEvent(type, { key: "F10", code: "F10", keyCode: 121, which: 121, bubbles: true, cancelable: true }));
    }
  }, true);

  // Qt asks at start whether the program may read and write the clipboard, and reads no answer. A
  // browser that knows no such permission (WebKit) rejects the question, which then stands in the
  // console as a rejection nobody handled: it is marked handled here, and the caller still gets it.
  if (navigator.permissions && typeof navigator.permissions.query === "function") {
    const query = navigator.permissions.query.bind(navigator.permissions);
    navigator.permissions.query = function (descriptor) {
      const answer = query(descriptor);
      answer.catch(() => {});
      return answer;
    };
  }

  // The service worker (arcwise-sw.js) keeps the site for visits without the network. A page it
  // served asks first whether the site has a new build: if so, the new worker takes over while the
  // page has fetched nothing of the program, and the page loads again from the new build. Without
  // the network, or with no answer within a few seconds, the kept build runs.
  const worker = navigator.serviceWorker;
  function settled(next) {
    return new Promise((resolve) => {
      const look = () => {
        if (next.state !== "installing")
          resolve(next.state);
      };
      next.addEventListener("statechange", look);
      look();
    });
  }
  async function siteRenewed() {
    if (!worker || !worker.controller)
      return false;
    const registration = await worker.getRegistration();
    if (!registration)
      return false;
    await Promise.race([registration.update().catch(() => {}), new Promise((resolve) => setTimeout(resolve, 3000))]);
    const next = registration.installing || registration.waiting;
    if (!next || await settled(next) !== "installed")
      return false;
    const changed = new Promise((resolve) => worker.addEventListener("controllerchange", resolve, { once: true }));
    next.postMessage("take-over");
    await changed;
    location.reload();
    return true;
  }
  // Registered once the program has been fetched, so that the worker's own fetches of the same
  // files find them fresh in the browser's cache; it is then asked to keep the language's files too.
  function keepSite(files) {
    if (!worker)
      return;
    worker.register("arcwise-sw.js")
      .then(() => worker.ready)
      .then((registration) => registration.active.postMessage({ keep: files }))
      .catch((error) => console.warn("The site is not kept for visits without the network: " + error));
  }

  // A touch device's keyboard, by the tap rather than by what the browser says it is: after a tap
  // (pointerType "touch") that leaves the program's focus in a text box (platform/TouchKeyboardWeb.cpp),
  // a text field of the page's own takes the focus, which brings up the on-screen keyboard. The
  // keys typed there go to the canvas as the program expects them: text as it comes, one character
  // a key; Backspace, Return and the other named keys as they are pressed. Any other tap, a mouse
  // click or the program's end gives the focus back to the canvas.
  const typing = $("typing");
  function sendKey(key, code) {
    for (const type of ["keydown", "keyup"])
      canvas.dispatchEvent(new KeyboardEvent(type, { key, code, bubbles: true, cancelable: true }));
  }
  document.addEventListener("pointerup", (event) => {
    const module = window.arcwiseModule;
    if (!module || event.target !== canvas)
      return;
    if (event.pointerType === "touch" && module.arcwiseTextFocused()) {
      if (document.activeElement !== typing)
        typing.focus({ preventScroll: true });
    } else if (document.activeElement === typing) {
      canvas.focus({ preventScroll: true });
    }
  });
  typing.addEventListener("keydown", (event) => {
    // An on-screen keyboard's text comes as input below, without a key of its own.
    if (event.isComposing || event.key === "Unidentified" || event.key === "Process")
      return;
    event.preventDefault();
    if (event.key.length === 1 && !event.ctrlKey && !event.altKey && !event.metaKey)
      sendKey(event.key, event.code);
    else
      canvas.dispatchEvent(new KeyboardEvent("keydown", event));
  });
  typing.addEventListener("keyup", (event) => {
    if (!event.isComposing && event.key.length > 1 && event.key !== "Unidentified" && event.key !== "Process")
      canvas.dispatchEvent(new KeyboardEvent("keyup", event));
  });
  typing.addEventListener("input", () => {
    for (const character of typing.value)
      sendKey(character, "");
    typing.value = "";
  });

  async function start() {
    if (await siteRenewed().catch(() => false))
      return;
    const program = fetchBytes("arcwise.wasm", 13000000).then((bytes) => WebAssembly.compile(bytes));
    const extras = Promise.all([...fontFiles, ...qtFiles].map((file) => fetchBytes(file, 400000).then((bytes) => [file, bytes])));
    await loadScript("arcwise.js");
    const [wasmModule, files] = await Promise.all([program, extras]);
    $("loading-text").textContent = text("starting");

    const folder = "/arcwise";
    const module = await createQtAppInstance({
      thisProgram: folder + "/arcwise",
      instantiateWasm(imports, done) {
        WebAssembly.instantiate(wasmModule, imports).then((instance) => done(instance, wasmModule), (e) => fail(String(e)));
        return {};
      },
      preRun: [function (m) {
        // What a desktop sets for the program: the language list, and the platform, which needs no
        // display to reach.
        m.ENV.LANGUAGE = wanted.join(":");
        m.ENV.QT_QPA_PLATFORM = "wasm";
        // The program's folder holds its fonts and, by qt.conf, Qt's translations. Qt finds the
        // folder from the program's own file, which must therefore be there.
        m.FS.mkdirTree(folder + "/fonts");
        m.FS.writeFile(folder + "/arcwise", "");
        m.FS.mkdirTree(folder + "/translations");
        m.FS.writeFile(folder + "/qt.conf", "[Paths]\nPrefix = " + folder + "\nTranslations = translations\n");
        for (const [file, bytes] of files)
          m.FS.writeFile(folder + "/" + file, bytes);
        m.qtContainerElements = [canvas];
      }],
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      onAbort: (what) => fail(text("failed", what)),
      quit: (code, exception) => {
        if (exception && exception.name !== "ExitStatus")
          fail(String(exception));
      },
    });
    window.arcwiseModule = module;
    show(null);
    canvas.focus();
    keepSite([...fontFiles, ...qtFiles]);
  }

  start().catch((error) => fail(String(error && error.message || error)));
})();
