"""Reads 8-bit PNGs (grey, RGB, RGBA, grey+alpha; not interlaced) and compares two of them."""
import struct
import zlib


def read_png(data):
    """Returns (width, height, rows) with rows as bytearrays of RGB triples."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, head = 8, [], None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            head = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
        elif kind == b"IEND":
            break
    w, h, depth, colour, _, _, interlace = head
    channels = {0: 1, 2: 3, 4: 2, 6: 4}.get(colour)
    if depth != 8 or channels is None or interlace:
        raise ValueError(f"unsupported PNG (depth {depth}, colour type {colour}, interlace {interlace})")
    raw = zlib.decompress(b"".join(idat))
    stride = w * channels
    rows, prev = [], bytearray(stride)
    for y in range(h):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        bpp = channels
        if f == 1:
            for i in range(bpp, stride):
                line[i] = (line[i] + line[i - bpp]) & 255
        elif f == 2:
            for i in range(stride):
                line[i] = (line[i] + prev[i]) & 255
        elif f == 3:
            for i in range(stride):
                left = line[i - bpp] if i >= bpp else 0
                line[i] = (line[i] + ((left + prev[i]) >> 1)) & 255
        elif f == 4:
            for i in range(stride):
                a = line[i - bpp] if i >= bpp else 0
                b = prev[i]
                c = prev[i - bpp] if i >= bpp else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 255
        elif f != 0:
            raise ValueError(f"bad filter {f}")
        prev = line
        if channels == 3:
            rows.append(line)
        else:
            rgb = bytearray(w * 3)
            for x in range(w):
                px = line[x * channels:(x + 1) * channels]
                if channels in (1, 2):
                    rgb[x * 3:x * 3 + 3] = bytes((px[0],)) * 3
                else:
                    rgb[x * 3:x * 3 + 3] = px[:3]
            rows.append(rgb)
    return w, h, rows


def compare(a, b, threshold=48):
    """Per-pixel comparison of two decoded images of one size.

    Returns (share of pixels whose largest channel difference exceeds threshold, mean absolute
    channel difference over the whole image)."""
    wa, ha, ra = a
    wb, hb, rb = b
    if (wa, ha) != (wb, hb):
        raise ValueError(f"sizes differ: {wa}x{ha} and {wb}x{hb}")
    off, total = 0, 0
    for la, lb in zip(ra, rb):
        if la == lb:
            continue
        for x in range(0, wa * 3, 3):
            d = max(abs(la[x] - lb[x]), abs(la[x + 1] - lb[x + 1]), abs(la[x + 2] - lb[x + 2]))
            if d:
                total += abs(la[x] - lb[x]) + abs(la[x + 1] - lb[x + 1]) + abs(la[x + 2] - lb[x + 2])
                if d > threshold:
                    off += 1
    n = wa * ha
    return off / n, total / (n * 3)


def write_diff(a, b, path):
    """A PNG that is red where the two images differ by more than a little, grey elsewhere."""
    w, h, ra = a
    _, _, rb = b
    out = bytearray()
    for la, lb in zip(ra, rb):
        out.append(0)
        for x in range(0, w * 3, 3):
            d = max(abs(la[x] - lb[x]), abs(la[x + 1] - lb[x + 1]), abs(la[x + 2] - lb[x + 2]))
            if d > 48:
                out += b"\xff\x00\x00"
            else:
                g = (la[x] + la[x + 1] + la[x + 2]) // 6 + 64
                out += bytes((g, g, g))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xffffffff)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)) + \
        chunk(b"IDAT", zlib.compress(bytes(out), 6)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)
