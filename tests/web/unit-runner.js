// Runs one Qt Test program of the web build in the page: unit-runner.html?test=NAME&arg=...; its
// output lines gather in window.testOutput and window.testDone turns true when it has ended. The
// test faces and Qt's translations (fonts/ and translations/ beside the programs, each with its
// list.json) go into the program's folder first, as the
// site's page does for Arcwise, and the environment is the desktop tests' own.
"use strict";
window.testOutput = [];
window.testDone = false;
(async function () {
  const params = new URLSearchParams(location.search);
  const name = params.get("test");
  const say = (text) => window.testOutput.push(text);
  const end = () => { window.testDone = true; };
  try {
    const names = await (await fetch("fonts/list.json")).json();
    const fetchAll = (folder, files) => Promise.all(files.map(async (file) =>
      [folder + "/" + file, new Uint8Array(await (await fetch(folder + "/" + file)).arrayBuffer())]));
    const files = (await fetchAll("fonts", names)).concat(
      await fetchAll("translations", await (await fetch("translations/list.json")).json()));
    await new Promise((resolve, reject) => {
      const script = document.createElement("script");
      script.src = name + ".js";
      script.onload = resolve;
      script.onerror = () => reject(new Error(name + ".js could not be loaded"));
      document.body.appendChild(script);
    });
    const folder = "/tests";
    await createQtAppInstance({
      arguments: params.getAll("arg"),
      thisProgram: folder + "/" + name,
      print: say,
      printErr: say,
      preRun: [(m) => {
        m.ENV.LC_ALL = "C.UTF-8";
        m.ENV.QT_SCALE_FACTOR = "1";
        m.FS.mkdirTree(folder + "/fonts");
        m.FS.mkdirTree(folder + "/translations");
        m.FS.writeFile(folder + "/" + name, "");
        m.FS.writeFile(folder + "/qt.conf", "[Paths]\nPrefix = " + folder + "\nTranslations = translations\n");
        for (const [file, bytes] of files)
          m.FS.writeFile(folder + "/" + file, bytes);
        m.qtContainerElements = [document.getElementById("screen")];
      }],
      onAbort: (text) => { say("unit-runner: aborted: " + text); end(); },
      quit: (code) => { say("unit-runner: exit " + code); end(); },
    });
  } catch (e) {
    say("unit-runner: " + e);
  }
  end();
})();
