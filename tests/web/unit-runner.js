// Runs one Qt Test program of the web build in the page: unit-runner.html?test=NAME&arg=...; its
// output lines gather in window.testOutput and window.testDone turns true when it has ended.
"use strict";
window.testOutput = [];
window.testDone = false;
(function () {
  const params = new URLSearchParams(location.search);
  const name = params.get("test");
  const say = (text) => window.testOutput.push(text);
  const script = document.createElement("script");
  script.src = name + ".js";
  script.onerror = () => { say("unit-runner: " + name + ".js could not be loaded"); window.testDone = true; };
  script.onload = () => {
    createQtAppInstance({
      arguments: params.getAll("arg"),
      thisProgram: "/tests/" + name,
      print: say,
      printErr: say,
      preRun: [(m) => { m.qtContainerElements = [document.getElementById("screen")];}],
      onAbort: (text) => { say("unit-runner: aborted: " + text); window.testDone = true; },
      quit: (code) => { say("unit-runner: exit " + code); window.testDone = true; },
      onExit: (code) => { say("unit-runner: exit " + code); window.testDone = true; },
    }).then(() => { window.testDone = true; }, (e) => { say("unit-runner: " + e); window.testDone = true; });
  };
  document.body.appendChild(script);
})();
