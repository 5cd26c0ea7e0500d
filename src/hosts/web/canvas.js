// The Canvas 2D side of the renderer (CanvasRenderer.cpp, CanvasText.cpp call these through
// EM_JS). Shapes are drawn in reference units, origin bottom-left and y up, through one
// transform; texts in canvas pixels. Included in the module with --pre-js, so `Module` is the
// module being created and Module.zvCanvasElement the page's canvas.
Module.zvCanvas = (function (canvas) {
  const kReferenceWidth = 720;
  const kReferenceHeight = 1280;
  const kLetterbox = "rgb(24,24,28)";
  const kBackground = "rgb(245,241,232)";
  const kFontStack =
    '"Zorvella JP", "Noto Sans CJK JP", "Noto Sans JP", "Hiragino Sans", "Hiragino Kaku Gothic ProN", "Yu Gothic", Meiryo, sans-serif';
  const g = canvas.getContext("2d", { alpha: false });
  let reference = [1, 0, 0, -1, 0, 0];
  let clip = [0, 0, 0, 0];
  // Setting a font parses it: it is set only when it changes.
  let font = "";
  const colours = new Map();

  function useFont(pixelSize) {
    const wanted = pixelSize + "px " + kFontStack;
    if (wanted !== font) {
      g.font = wanted;
      font = wanted;
    }
  }

  function colour(r, gr, b, a) {
    const key = ((r * 255) | 0) * 16777216 + ((gr * 255) | 0) * 65536 + ((b * 255) | 0) * 256 +
      ((a * 255) | 0);
    let text = colours.get(key);
    if (text === undefined) {
      text = "rgba(" + ((r * 255) | 0) + "," + ((gr * 255) | 0) + "," + ((b * 255) | 0) + "," +
        ((a * 255) | 0) / 255 + ")";
      if (colours.size > 4096) colours.clear();
      colours.set(key, text);
    }
    return text;
  }

  function roundedPath(x, y, w, h, radius) {
    const r = Math.max(0, Math.min(radius, w / 2, h / 2));
    g.moveTo(x + r, y);
    g.arcTo(x + w, y, x + w, y + h, r);
    g.arcTo(x + w, y + h, x, y + h, r);
    g.arcTo(x, y + h, x, y, r);
    g.arcTo(x, y, x + w, y, r);
    g.closePath();
  }

  return {
    drawnTexts: [],
    frames: 0,
    partialFrames: 0, // of `frames`, those drawn only where they changed
    // The whole frame, or only the area left..right, bottom..top of the reference space (in
    // whole pixels, so that no seam is left at its edges) when right > left.
    begin(scale, offsetX, offsetY, left, bottom, right, top) {
      const w = canvas.width;
      const h = canvas.height;
      g.setTransform(1, 0, 0, 1, 0, 0);
      g.globalAlpha = 1;
      let x0 = offsetX;
      let y0 = h - (offsetY + kReferenceHeight * scale);
      let x1 = offsetX + kReferenceWidth * scale;
      let y1 = h - offsetY;
      if (right > left) {
        this.partialFrames++;
        x0 = Math.max(x0, Math.floor(offsetX + left * scale));
        x1 = Math.min(x1, Math.ceil(offsetX + right * scale));
        y0 = Math.max(y0, Math.floor(h - (offsetY + top * scale)));
        y1 = Math.min(y1, Math.ceil(h - (offsetY + bottom * scale)));
      } else {
        // Only the bars around the board: filling the whole canvas first would cost a second
        // fill of every board pixel. They reach into the board's edge pixels, so that its
        // background's edge blends with them as over a filled canvas.
        g.fillStyle = kLetterbox;
        if (y0 > 0) g.fillRect(0, 0, w, Math.ceil(y0));
        if (y1 < h) g.fillRect(0, Math.floor(y1), w, h - Math.floor(y1));
        if (x0 > 0) g.fillRect(0, 0, Math.ceil(x0), h);
        if (x1 < w) g.fillRect(Math.floor(x1), 0, w - Math.floor(x1), h);
      }
      g.fillStyle = kBackground;
      g.fillRect(x0, y0, x1 - x0, y1 - y0);
      g.save();
      g.beginPath();
      g.rect(x0, y0, x1 - x0, y1 - y0);
      g.clip();
      clip = [x0, y0, x1, y1];
      font = "";
      reference = [scale, 0, 0, -scale, offsetX, h - offsetY];
      g.setTransform(reference[0], 0, 0, reference[3], reference[4], reference[5]);
      this.drawnTexts = [];
      this.frames++;
    },
    end() {
      g.restore();
      font = "";
    },
    // kind: 0 rectangle, 1 rounded rectangle, 2 ellipse.
    rect(kind, cx, cy, w, h, radius, r, gr, b, a) {
      if (!(a > 0) || !(w > 0) || !(h > 0)) return;
      g.fillStyle = colour(r, gr, b, a);
      if (kind === 0) {
        g.fillRect(cx - w / 2, cy - h / 2, w, h);
        return;
      }
      g.beginPath();
      if (kind === 1) roundedPath(cx - w / 2, cy - h / 2, w, h, radius);
      else g.ellipse(cx, cy, w / 2, h / 2, 0, 0, 2 * Math.PI);
      g.fill();
    },
    // A ring inscribed in the box, `thickness` wide, from `start` counter-clockwise over `fill`
    // of a turn. With y up, the canvas's clockwise sweep is counter-clockwise on screen.
    arc(cx, cy, w, h, thickness, start, fill, r, gr, b, a) {
      if (!(a > 0) || !(fill > 0) || !(thickness > 0) || !(w > 0) || !(h > 0)) return;
      const sweep = Math.min(fill, 1) * 2 * Math.PI;
      const rx = w / 2;
      const ry = h / 2;
      g.fillStyle = colour(r, gr, b, a);
      g.beginPath();
      g.ellipse(cx, cy, rx, ry, 0, start, start + sweep, false);
      g.ellipse(cx, cy, Math.max(rx - thickness, 0), Math.max(ry - thickness, 0), 0, start + sweep,
        start, true);
      g.closePath();
      g.fill();
    },
    line(x0, y0, x1, y1, thickness, r, gr, b, a) {
      if (!(a > 0) || !(thickness > 0)) return;
      g.strokeStyle = colour(r, gr, b, a);
      g.lineWidth = thickness;
      g.lineCap = "butt";
      g.beginPath();
      g.moveTo(x0, y0);
      g.lineTo(x1, y1);
      g.stroke();
    },
    // Vertices are x, y, r, g, b, a floats from `first` in `heap`. The engine's polygons shade
    // from their top edge to their bottom edge, so the highest and the lowest vertex span a
    // vertical gradient (one colour when all vertices share it).
    polygon(heap, first, count) {
      let top = first;
      let bottom = first;
      g.beginPath();
      for (let i = 0; i < count; i++) {
        const at = first + i * 6;
        if (i === 0) g.moveTo(heap[at], heap[at + 1]);
        else g.lineTo(heap[at], heap[at + 1]);
        if (heap[at + 1] > heap[top + 1]) top = at;
        if (heap[at + 1] < heap[bottom + 1]) bottom = at;
      }
      g.closePath();
      const high = colour(heap[top + 2], heap[top + 3], heap[top + 4], heap[top + 5]);
      const low = colour(heap[bottom + 2], heap[bottom + 3], heap[bottom + 4], heap[bottom + 5]);
      if (high === low || heap[top + 1] === heap[bottom + 1]) {
        g.fillStyle = high;
      } else {
        const gradient = g.createLinearGradient(0, heap[top + 1], 0, heap[bottom + 1]);
        gradient.addColorStop(0, high);
        gradient.addColorStop(1, low);
        g.fillStyle = gradient;
      }
      g.fill();
    },
    // One laid-out line, `width` wide, its left end at x and its middle at y, in canvas
    // pixels. A line wholly outside the area being drawn is left as it is.
    text(line, x, y, width, pixelSize, r, gr, b, a) {
      this.drawnTexts.push(line);
      const half = pixelSize;
      if (x - half > clip[2] || x + width + half < clip[0] || y - half > clip[3] || y + half < clip[1]) return;
      g.setTransform(1, 0, 0, 1, 0, 0);
      useFont(pixelSize);
      g.textAlign = "left";
      g.textBaseline = "middle";
      g.fillStyle = colour(r, gr, b, a);
      g.fillText(line, x, y);
      g.setTransform(reference[0], 0, 0, reference[3], reference[4], reference[5]);
    },
    measure(codePoint, pixelSize) {
      useFont(pixelSize);
      return g.measureText(String.fromCodePoint(codePoint)).width;
    },
  };
})(Module.zvCanvasElement);
