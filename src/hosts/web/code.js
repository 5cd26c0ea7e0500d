// The application's code, fetched and compiled from the head of the page, before the parser
// reaches the scripts that run it: the browser inflates and compiles it while they arrive, and
// page.js instantiates the module once zorvella.js asks for it (window.zorvellaCode).
//
// Where the page names its gzip copy (a static host that compresses nothing then sends a third
// of the bytes) and the browser inflates, the copy is inflated as it arrives and compiled as it
// is inflated; else the file itself. A host that sends the copy with its own Content-Encoding
// has had the browser inflate it already.
"use strict";
window.zorvellaCode = (function () {
  const named = document.getElementById("code").href;
  const inflated = named.endsWith(".gz") && typeof DecompressionStream === "function";
  const address = inflated || !named.endsWith(".gz") ? named : named.slice(0, -".gz".length);
  return fetch(address, { credentials: "same-origin" }).then((response) => {
    if (!response.ok) throw new Error(address + ": " + response.status);
    const encoded = /gzip/.test(response.headers.get("Content-Encoding") || "");
    const body = inflated && !encoded ? response.body.pipeThrough(new DecompressionStream("gzip")) : response.body;
    const code = new Response(body, { headers: { "Content-Type": "application/wasm" } });
    if (WebAssembly.compileStreaming) return WebAssembly.compileStreaming(code);
    return code.arrayBuffer().then((bytes) => WebAssembly.compile(bytes));
  });
})();
