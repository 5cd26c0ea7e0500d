// The Canvas 2D side of the renderer (CanvasRenderer.cpp, CanvasText.cpp call these through
// EM_JS). Shapes are drawn in reference units, origin bottom-left and y up, through one
// transform; texts in canvas pixels. Included in the module with --pre-js, so `Module` is the
// module being created and Module.zvCanvasElement the page's canvas.
//
// A frame drawn only where it changed goes, when that area is small, to a small canvas laid
// over the page's canvas (the layer) instead of into it: the browser then hands only that
// small bitmap to the screen each frame of a drag, and the full-screen canvas with everything
// that stays still is left as it is. The layer is placed over the first such area with room
// above and below it, and takes every later area that lies within it; an area outside it is
// drawn into the page's canvas over both, and the layer is put away until the next one.
Module.zvCanvas = (function (canvas) {
  const kReferenceWidth = 720;
  const kReferenceHeight = 1280;
  const kLetterbox = "rgb(24,24,28)";
  const kBackground = "rgb(245,241,232)";
  const kFontStack =
    '"Zorvella JP", "Noto Sans CJK JP", "Noto Sans JP", "Hiragino Sans", "Hiragino Kaku Gothic ProN", "Yu Gothic", Meiryo, sans-serif';
  // The largest layer, as a share of the canvas's pixels: a bead column's travel, or two.
  const kLayerShare = 0.2;
  const screen = canvas.getContext("2d", { alpha: false });
  const layer = makeLayer();
  // The context being drawn into, and where its top-left corner lies in canvas pixels.
  let g = screen;
  let originX = 0;
  let originY = 0;
  let reference = [1, 0, 0, -1, 0, 0];
  // The area being drawn in reference units: left, bottom, right, top.
  let drawn = [0, 0, 0, 0];
  // Setting a font parses it: it is set only when it changes.
  let font = "";
  const colours = new Map();

  // The layer's canvas is made when the page's is, and sized and shown only once used; it lets
  // every touch through to the page's canvas beneath. It is desynchronized: the browser may hand
  // each of its frames to the screen directly, where a canvas of the page's own goes through
  // the main thread's commit (in Chromium about a millisecond and a half a frame, whatever the
  // canvas's size, a third of a drag's main-thread time). Browsers without it ignore the hint.
  function makeLayer() {
    const element = canvas.ownerDocument.createElement("canvas");
    element.style.cssText = "position:fixed;display:none;pointer-events:none;touch-action:none";
    element.setAttribute("aria-hidden", "true");
    canvas.after(element);
    return { element, g: element.getContext("2d", { alpha: false, desynchronized: true }), area: null };
  }

  function hideLayer() {
    if (!layer.area) return;
    layer.area = null;
    layer.element.style.display = "none";
  }

  // Sizes and places the layer over `area` of the canvas (x0, y0, x1, y1 in whole pixels).
  function placeLayer(area) {
    const x0 = area[0];
    const y0 = area[1];
    const x1 = area[2];
    const y1 = area[3];
    const box = canvas.getBoundingClientRect();
    const cssPerPixel = box.width / canvas.width;
    const element = layer.element;
    element.width = x1 - x0;
    element.height = y1 - y0;
    element.style.left = box.left + x0 * cssPerPixel + "px";
    element.style.top = box.top + y0 * cssPerPixel + "px";
    element.style.width = (x1 - x0) * cssPerPixel + "px";
    element.style.height = (y1 - y0) * cssPerPixel + "px";
    element.style.display = "block";
    layer.area = area;
  }

  // The area grown to whole CSS pixels where a CSS pixel is a whole number of canvas pixels:
  // a layer placed between the screen's pixels would be resampled, and blur its edges.
  function onCssPixels(area) {
    const cssWidth = canvas.getBoundingClientRect().width;
    const perCss = Math.round(canvas.width / cssWidth);
    if (perCss <= 1 || Math.abs(perCss * cssWidth - canvas.width) > 0.5) return area;
    const down = (v) => Math.floor(v / perCss) * perCss;
    const up = (v, limit) => Math.min(Math.ceil(v / perCss) * perCss, limit);
    return [down(area[0]), down(area[1]), up(area[2], canvas.width), up(area[3], canvas.height)];
  }

  const inside = (a, b) => a[0] >= b[0] && a[1] >= b[1] && a[2] <= b[2] && a[3] <= b[3];
  const union = (a, b) => [Math.min(a[0], b[0]), Math.min(a[1], b[1]), Math.max(a[2], b[2]), Math.max(a[3], b[3])];
  // The area with its own height added above and below it, within the canvas.
  const padded = (a) => [a[0], Math.max(0, 2 * a[1] - a[3]), a[2], Math.min(canvas.height, 2 * a[3] - a[1])];
  const pixels = (a) => (a[2] - a[0]) * (a[3] - a[1]);

  // Chooses where a frame drawn in part goes, and the area to draw there: into the layer when
  // it holds the area; when there is no layer, into a new one placed over the area with room
  // above and below for the bead to go on moving (placing costs a new bitmap and a layout);
  // otherwise into the canvas, over the layer's area too, which puts the layer away.
  function target(area) {
    if (layer.area && inside(area, layer.area)) return { context: layer.g, area, placed: false };
    const limit = kLayerShare * canvas.width * canvas.height;
    if (!layer.area) {
      for (const placed of [onCssPixels(padded(area)), onCssPixels(area)]) {
        if (pixels(placed) > limit) continue;
        // A resized canvas is blank: the layer's whole area is drawn.
        placeLayer(placed);
        return { context: layer.g, area: placed, placed: true };
      }
      return { context: screen, area, placed: false };
    }
    const wanted = union(area, layer.area);
    hideLayer();
    return { context: screen, area: wanted, placed: false };
  }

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
    frames: 0,
    partialFrames: 0, // of `frames`, those drawn only where they changed
    // The whole frame, or only the area left..right, bottom..top of the reference space (in
    // whole pixels, so that no seam is left at its edges) when right > left.
    begin(scale, offsetX, offsetY, left, bottom, right, top) {
      const w = canvas.width;
      const h = canvas.height;
      // The board, in canvas pixels.
      const board = [offsetX, h - (offsetY + kReferenceHeight * scale), offsetX + kReferenceWidth * scale, h - offsetY];
      // Written without destructuring, which the module's minifier does not take.
      let x0 = board[0];
      let y0 = board[1];
      let x1 = board[2];
      let y1 = board[3];
      g = screen;
      originX = 0;
      originY = 0;
      if (right > left) {
        this.partialFrames++;
        const area = [
          Math.max(Math.floor(x0), Math.floor(offsetX + left * scale)),
          Math.max(Math.floor(y0), Math.floor(h - (offsetY + top * scale))),
          Math.min(Math.ceil(x1), Math.ceil(offsetX + right * scale)),
          Math.min(Math.ceil(y1), Math.ceil(h - (offsetY + bottom * scale))),
        ];
        const chosen = area[2] > area[0] && area[3] > area[1] ? target(area) : { context: screen, area, placed: false };
        g = chosen.context;
        if (g === layer.g) {
          originX = layer.area[0];
          originY = layer.area[1];
        }
        g.setTransform(1, 0, 0, 1, -originX, -originY);
        g.globalAlpha = 1;
        // A layer just placed is blank: where it reaches past the board, it shows the bars.
        if (chosen.placed) {
          g.fillStyle = kLetterbox;
          g.fillRect(originX, originY, layer.element.width, layer.element.height);
        }
        // The board's part of the area, to the board's own edges as a whole frame has them.
        x0 = Math.max(chosen.area[0], board[0]);
        y0 = Math.max(chosen.area[1], board[1]);
        x1 = Math.min(chosen.area[2], board[2]);
        y1 = Math.min(chosen.area[3], board[3]);
      } else {
        hideLayer();
        g.setTransform(1, 0, 0, 1, 0, 0);
        g.globalAlpha = 1;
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
      // The same area in reference units, for the culling of shapes and texts.
      drawn = [(x0 - offsetX) / scale, (h - offsetY - y1) / scale, (x1 - offsetX) / scale, (h - offsetY - y0) / scale];
      font = "";
      reference = [scale, 0, 0, -scale, offsetX - originX, h - offsetY - originY];
      g.setTransform(reference[0], 0, 0, reference[3], reference[4], reference[5]);
      this.frames++;
    },
    // Writes the area being drawn, in reference units (left, bottom, right, top), at `at` in
    // `heap`: it may be larger than the one asked for, when the layer grew to take it in.
    drawnArea(heap, at) {
      for (let i = 0; i < 4; i++) heap[at + i] = drawn[i];
    },
    end() {
      g.restore();
      font = "";
    },
    // Where the layer lies over the canvas (x0, y0, x1, y1 in canvas pixels) and its canvas,
    // or null while it is put away: what the screen shows is the canvas with it on top.
    layer: () => (layer.area ? { area: layer.area.slice(), canvas: layer.element } : null),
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
    // One laid-out line, its left end at x and its middle at y, in canvas pixels.
    text(line, x, y, pixelSize, r, gr, b, a) {
      g.setTransform(1, 0, 0, 1, -originX, -originY);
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
