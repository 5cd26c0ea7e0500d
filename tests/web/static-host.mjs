// A static web server as the README's hosting section asks for one, for the tests of the
// folder `scripts/web dist` writes: the types, the site's Content-Security-Policy, a year of
// caching for the files named after their contents and none for the rest, and the .br or .gz
// copy of a file to a browser that accepts it.
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import path from "node:path";

export const kSitePolicy = [
  "default-src 'self'",
  "script-src 'self' 'wasm-unsafe-eval'",
  "style-src 'self' 'unsafe-inline'",
  // The page names no icon before its first frame: an empty data: icon stands in for it.
  "img-src 'self' data:",
  "object-src 'none'",
  "base-uri 'none'",
  "form-action 'none'",
  "frame-ancestors 'none'",
].join("; ");

const kTypes = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".woff2": "font/woff2",
  ".png": "image/png",
  ".webmanifest": "application/manifest+json",
  ".json": "application/json",
  ".css": "text/css; charset=utf-8",
};
export const kHashedName = /\.[0-9a-f]{10}\.[a-z0-9]+$/;

async function isFile(file) {
  try {
    return (await stat(file)).isFile();
  } catch {
    return false;
  }
}

// Serves `folder` on 127.0.0.1 at a free port; `requests` lists what was asked and answered.
export async function startStaticHost(folder) {
  const root = path.resolve(folder);
  const requests = [];
  const server = createServer(async (request, response) => {
    const pathname = decodeURIComponent(new URL(request.url, "http://host").pathname);
    let file = path.join(root, pathname.endsWith("/") ? pathname + "index.html" : pathname);
    const entry = { path: pathname, status: 404, encoding: "" };
    requests.push(entry);
    if (!file.startsWith(root + path.sep) || !(await isFile(file))) {
      response.writeHead(404, { "Content-Type": "text/plain" }).end("not found");
      return;
    }
    const headers = {
      "Content-Type": kTypes[path.extname(file)] || "application/octet-stream",
      "Content-Security-Policy": kSitePolicy,
      "X-Content-Type-Options": "nosniff",
      "Cache-Control": kHashedName.test(file) ? "public, max-age=31536000, immutable" : "no-cache",
      Vary: "Accept-Encoding",
    };
    const accepted = String(request.headers["accept-encoding"] || "");
    for (const [encoding, suffix] of [["br", ".br"], ["gzip", ".gz"]]) {
      if (accepted.includes(encoding) && (await isFile(file + suffix))) {
        headers["Content-Encoding"] = encoding;
        entry.encoding = encoding;
        file += suffix;
        break;
      }
    }
    entry.status = 200;
    response.writeHead(200, headers).end(await readFile(file));
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    requests,
    stop: () => {
      server.closeAllConnections();
      return new Promise((resolve) => server.close(resolve));
    },
  };
}
