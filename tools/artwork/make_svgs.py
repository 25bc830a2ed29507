#!/usr/bin/env python3
"""Writes the SVG sources of the factory artwork into resources/artwork.

The pictures are drawn from a few numbers each (cord counts, colours, knot
shapes), so they are generated rather than drawn by hand; the SVG files are
committed and are what scripts/make-artwork turns into EMF. View box units
are tenths of a millimetre.

    python3 tools/artwork/make_svgs.py
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, '..', '..', 'resources', 'artwork'))

# ------------------------------------------------------------------ colours
CORDS = {
    # name: (outline, body, highlight)
    'red': ('#8a0a14', '#d0142c', '#f07080'),
    'white': ('#a59d94', '#fdfcf8', '#ffffff'),
    'yellow': ('#8f7200', '#e0b400', '#f8de6a'),
    'black': ('#000000', '#2a2a2a', '#6a6a6a'),
}


def fmt(v):
    return ('%.1f' % v).rstrip('0').rstrip('.')


# ------------------------------------------------------------------ geometry
def cubic(p0, p1, p2, p3, t):
    u = 1 - t
    return (u * u * u * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t * t * t * p3[0],
            u * u * u * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t * t * t * p3[1])


def sample(chain, steps=48):
    """Points along a chain of cubic segments [(p0,p1,p2,p3), ...]."""
    pts = []
    for k, seg in enumerate(chain):
        for i in range(0 if k == 0 else 1, steps + 1):
            pts.append(cubic(*seg, i / steps))
    return pts


def offset(pts, d):
    out = []
    n = len(pts)
    for i in range(n):
        a = pts[max(i - 1, 0)]
        b = pts[min(i + 1, n - 1)]
        tx, ty = b[0] - a[0], b[1] - a[1]
        length = math.hypot(tx, ty) or 1
        out.append((pts[i][0] - ty / length * d, pts[i][1] + tx / length * d))
    return out


def polyline(pts):
    return 'M' + ' L'.join('%s %s' % (fmt(x), fmt(y)) for x, y in pts)


def bundle(chain, strands, width, colour, stagger=0.0):
    """A bundle of parallel cords along the chain; stagger cuts the far end on a slant."""
    outline, body, light = CORDS[colour]
    centre = sample(chain)
    parts = []
    for i in range(strands):
        d = (i - (strands - 1) / 2) * width
        pts = offset(centre, d)
        if stagger:
            cut = int(round(stagger * (strands - 1 - i)))
            if cut:
                pts = pts[:-cut]
        p = polyline(pts)
        parts.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" '
                     'stroke-linejoin="round"/>' % (p, outline, fmt(width)))
        parts.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" '
                     'stroke-linejoin="round"/>' % (p, body, fmt(width * 0.7)))
        parts.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" '
                     'stroke-linejoin="round"/>' % (polyline(offset(pts, -width * 0.14)), light,
                                                    fmt(width * 0.16)))
    return '\n'.join(parts)


def mirror(chain, cx):
    return [tuple((2 * cx - x, y) for x, y in seg) for seg in chain]


def line(a, b):
    return (a, (a[0] + (b[0] - a[0]) / 3, a[1] + (b[1] - a[1]) / 3),
            (a[0] + 2 * (b[0] - a[0]) / 3, a[1] + 2 * (b[1] - a[1]) / 3), b)


def svg(width, height, body):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            'width="%smm" height="%smm" viewBox="0 0 %s %s">\n%s\n</svg>\n'
            % (fmt(width / 10), fmt(height / 10), fmt(width), fmt(height), body))


# ------------------------------------------------------------------ mizuhiki
# The picture is 2.4 times as wide as tall, wider than any noshi paper, so it
# always keeps its shape: full height, centred, its sides cut by the paper.
# The knot sits a little above the middle; the band runs across the sheet.
H = 2100.0
W = H * 2.4
CX = W / 2
KY = H * 0.46


def noshi_mark():
    """The folded noshi at the upper right of the knot."""
    x, y, w, h = CX + 200, 300, 140, 400
    outer = [(0, -h / 2), (w / 2, -h / 2 + w * 0.55), (w / 2, h / 2 - w * 0.35), (0, h / 2),
             (-w / 2, h / 2 - w * 0.35), (-w / 2, -h / 2 + w * 0.55)]
    inner = [(px * 0.7, py * 0.9) for px, py in outer]
    strip = [(0, -h * 0.40), (w * 0.09, -h * 0.33), (w * 0.09, h * 0.36), (0, h * 0.42),
             (-w * 0.09, h * 0.36), (-w * 0.09, -h * 0.33)]

    def poly(points, fill, stroke, sw):
        d = 'M' + ' L'.join('%s %s' % (fmt(px), fmt(py)) for px, py in points) + ' Z'
        return '<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (
            d, fill, stroke, fmt(sw))

    return ('<g transform="translate(%s %s) rotate(-18)">\n%s\n%s\n%s\n</g>' % (
        fmt(x), fmt(y), poly(outer, '#d0142c', '#8a0a14', 6), poly(inner, '#fdfcf8', '#a59d94', 3),
        poly(strip, '#e8c000', '#8f7200', 3)))


def band(strands, width, left, right, knot_half):
    """The cords running out to both edges of the picture."""
    l = [line((-20, KY), (CX - knot_half, KY))]
    r = [line((W + 20, KY), (CX + knot_half, KY))]
    return bundle(l, strands, width, left) + '\n' + bundle(r, strands, width, right)


# The knots are drawn in a unit of their own, so that a bundle of ten cords
# makes the same knot as one of five and every knot fits a tanzaku (its
# visible half-width is about 0.17 of the height).
G = 92.0
# Ten cords make a wider band and need a roomier knot.
G_WIDE = 104.0


def musubikiri(strands, width, left, right):
    """結び切り: the two bundles cross in a flat square knot; the ends fall outwards."""
    k = G if strands <= 5 else G_WIDE
    half = 0.9 * k
    # The left colour: in from the left, over the top to the right, back
    # across the middle and out as the lower left end.
    top_l = [((CX - half, KY), (CX - 0.2 * k, KY), (CX + 0.15 * k, KY - 1.35 * k),
              (CX + 0.75 * k, KY - 0.95 * k))]
    cross_l = [((CX + 0.75 * k, KY - 0.95 * k), (CX + 1.25 * k, KY - 0.6 * k),
                (CX + 0.8 * k, KY + 0.35 * k), (CX + 0.1 * k, KY + 0.55 * k)),
               ((CX + 0.1 * k, KY + 0.55 * k), (CX - 0.6 * k, KY + 0.75 * k),
                (CX - 1.5 * k, KY + 1.6 * k), (CX - 2.6 * k, KY + 3.6 * k))]
    tail_l = [line((CX - 2.6 * k, KY + 3.6 * k), (CX - 3.0 * k, KY + 6.0 * k))]
    top_r, cross_r, tail_r = mirror(top_l, CX), mirror(cross_l, CX), mirror(tail_l, CX)
    stagger = 5
    return '\n'.join([
        band(strands, width, left, right, half),
        bundle(top_r, strands, width, right),
        bundle(top_l, strands, width, left),
        bundle(cross_r + tail_r, strands, width, right, stagger),
        bundle(cross_l + tail_l, strands, width, left, stagger),
        # the right bundle's crossing lies over the left one at the middle
        bundle([cross_r[0]], strands, width, right),
    ])


def chou(strands, width, left, right):
    """蝶結び: a bow of two loops over the band, with two ends hanging down."""
    k = G
    half = 0.5 * k
    loop_l = [((CX - 0.3 * k, KY - 0.25 * k), (CX - 1.5 * k, KY - 2.7 * k),
               (CX - 4.6 * k, KY - 2.5 * k), (CX - 3.7 * k, KY - 0.1 * k)),
              ((CX - 3.7 * k, KY - 0.1 * k), (CX - 3.2 * k, KY + 1.1 * k),
               (CX - 1.5 * k, KY + 0.9 * k), (CX - 0.3 * k, KY + 0.25 * k))]
    end_l = [((CX - 0.2 * k, KY + 0.2 * k), (CX - 0.8 * k, KY + 1.4 * k),
              (CX - 1.7 * k, KY + 3.0 * k), (CX - 2.3 * k, KY + 5.6 * k))]
    loop_r, end_r = mirror(loop_l, CX), mirror(end_l, CX)
    # The tie: a short wrap across the middle of the bow.
    tie = [((CX, KY - 0.85 * k), (CX + 0.35 * k, KY - 0.3 * k), (CX + 0.35 * k, KY + 0.3 * k),
            (CX, KY + 0.85 * k))]
    return '\n'.join([
        band(strands, width, left, right, half),
        bundle(end_l, strands, width, left, 4),
        bundle(end_r, strands, width, right, 4),
        bundle(loop_l, strands, width, left),
        bundle(loop_r, strands, width, right),
        bundle([((CX - 0.05 * k, KY - 0.8 * k), (CX - 0.3 * k, KY - 0.3 * k),
                 (CX - 0.3 * k, KY + 0.3 * k), (CX - 0.05 * k, KY + 0.8 * k))],
               strands, width * 0.9, left),
        bundle(tie, strands, width * 0.9, right),
    ])


def spline(points):
    """A smooth chain of cubics through the points (Catmull-Rom)."""
    chain = []
    for i in range(len(points) - 1):
        p0 = points[max(i - 1, 0)]
        p1, p2 = points[i], points[i + 1]
        p3 = points[min(i + 2, len(points) - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        chain.append((p1, c1, c2, p2))
    return chain


def awaji(strands, width, left, right):
    """あわじ結び: each bundle makes a loop through the other's, so the knot
    shows three loops (top, left, right); the ends fall outwards."""
    k = G
    half = 2.2 * k

    def at(x, y):
        return (CX + x * k, KY + y * k)

    # The left colour: from the band up over the top loop, down its right
    # side, back across the middle and out below as the left end.
    rope = [at(-2.2, 0), at(-1.3, -0.5), at(-0.5, -1.6), at(0.3, -2.1), at(1.0, -1.6),
            at(1.2, -0.7), at(0.6, 0.2), at(-0.4, 0.8), at(-1.6, 0.9), at(-2.3, 0.3),
            at(-1.9, -0.5), at(-0.9, -0.2), at(-0.2, 0.9), at(-0.7, 2.4), at(-1.5, 4.0),
            at(-2.1, 5.4)]
    chain = spline(rope)
    # Pieces between crossings, drawn so that over and under alternate.
    a, b, c, d = chain[:4], chain[4:7], chain[7:11], chain[11:]
    m = lambda piece: mirror(piece, CX)
    return '\n'.join([
        band(strands, width, left, right, half),
        bundle(m(c), strands, width, right),
        bundle(c, strands, width, left),
        bundle(m(d), strands, width, right, 4),
        bundle(d, strands, width, left, 4),
        bundle(m(a), strands, width, right),
        bundle(a, strands, width, left),
        bundle(b, strands, width, left),
        bundle(m(b), strands, width, right),
    ])


def mizuhiki(knot, strands, left, right, noshi=True):
    width = 19.0 if strands <= 5 else 12.0
    body = knot(strands, width, left, right)
    if noshi:
        body += '\n' + noshi_mark()
    return svg(W, H, body)


# ------------------------------------------------------------------ templates
# A template is a closed outline with nothing drawn inside: the photograph
# shows in the blank region around the picture's centre, the outline is
# drawn over it. Pure white must stay out of the outline's colours.
def template(shape_d, colour='#c0485a', inner='#e8a0a8'):
    return svg(1000, 1000, '<path d="%s" fill="none" stroke="%s" stroke-width="36" '
                           'stroke-linejoin="round"/>\n'
                           '<path d="%s" fill="none" stroke="%s" stroke-width="10" '
                           'stroke-linejoin="round"/>' % (shape_d, colour, shape_d, inner))


def heart_d():
    return ('M500 900 C380 800 60 610 60 340 C60 170 190 80 310 80 C400 80 470 130 500 210 '
            'C530 130 600 80 690 80 C810 80 940 170 940 340 C940 610 620 800 500 900 Z')


# ------------------------------------------------------------------ frames
# A frame spans the sheet's height; the photograph shows inside its outer
# edge and the frame is drawn over it.
def frame_gold():
    w, h = 1500, 2100
    rects = []
    for inset, sw, colour in ((60, 40, '#9a7a1c'), (60, 18, '#e4c04c'), (130, 10, '#9a7a1c')):
        rects.append('<rect x="%d" y="%d" width="%d" height="%d" rx="%d" fill="none" '
                     'stroke="%s" stroke-width="%d"/>' % (inset, inset, w - 2 * inset,
                                                         h - 2 * inset, 90 - inset // 3,
                                                         colour, sw))
    return svg(w, h, '\n'.join(rects))


def frame_blossom():
    w, h = 1500, 2100
    m = 150  # the blossoms on the corners stay inside the picture
    parts = ['<rect x="%d" y="%d" width="%d" height="%d" rx="160" fill="none" stroke="#d07a8c" '
             'stroke-width="24"/>' % (m, m, w - 2 * m, h - 2 * m)]

    def blossom(x, y, r):
        petals = []
        for i in range(5):
            a = math.radians(-90 + 72 * i)
            px, py = x + math.cos(a) * r * 0.55, y + math.sin(a) * r * 0.55
            petals.append('<circle cx="%s" cy="%s" r="%s" fill="#f4b8c4" stroke="#c05a70" '
                          'stroke-width="5"/>' % (fmt(px), fmt(py), fmt(r * 0.5)))
        petals.append('<circle cx="%s" cy="%s" r="%s" fill="#e8c040"/>' % (
            fmt(x), fmt(y), fmt(r * 0.22)))
        return '\n'.join(petals)

    for x, y, r in ((m, m, 110), (w - m, m, 110), (m, h - m, 110), (w - m, h - m, 110),
                    (w / 2, m, 70), (w / 2, h - m, 70), (m, h / 2, 70), (w - m, h / 2, 70)):
        parts.append(blossom(x, y, r))
    return svg(w, h, '\n'.join(parts))


# ------------------------------------------------------------------ logo
def logo():
    parts = ['<circle cx="500" cy="500" r="470" fill="#b01c2e"/>',
             '<circle cx="500" cy="500" r="420" fill="none" stroke="#f4e6c8" stroke-width="14"/>']
    for i in range(5):
        a = math.radians(-90 + 72 * i)
        parts.append('<circle cx="%s" cy="%s" r="150" fill="#fdfcf8"/>' % (
            fmt(500 + math.cos(a) * 170), fmt(500 + math.sin(a) * 170)))
    parts.append('<circle cx="500" cy="500" r="80" fill="#e8c040"/>')
    for i in range(5):
        a = math.radians(-54 + 72 * i)
        parts.append('<path d="M500 500 L%s %s" stroke="#b01c2e" stroke-width="14" '
                     'stroke-linecap="round"/>' % (fmt(500 + math.cos(a) * 110),
                                                   fmt(500 + math.sin(a) * 110)))
    return svg(1000, 1000, '\n'.join(parts))


def main():
    files = {
        'Musubi/紅白蝶結び5本.svg': mizuhiki(chou, 5, 'white', 'red'),
        'Musubi/紅白結び切り5本.svg': mizuhiki(musubikiri, 5, 'white', 'red'),
        'Musubi/紅白結び切り10本.svg': mizuhiki(musubikiri, 10, 'white', 'red'),
        'Musubi/紅白あわじ結び.svg': mizuhiki(awaji, 5, 'white', 'red'),
        'Musubi/黄白結び切り.svg': mizuhiki(musubikiri, 5, 'white', 'yellow', noshi=False),
        'Musubi/黒白結び切り.svg': mizuhiki(musubikiri, 5, 'white', 'black', noshi=False),
        'Template/円.svg': template('M500 60 A440 440 0 1 1 499.9 60 Z'),
        'Template/楕円.svg': template('M500 170 A440 330 0 1 1 499.9 170 Z'),
        'Template/ハート.svg': template(heart_d()),
        'Template/角丸四角.svg': template('M200 60 H800 A140 140 0 0 1 940 200 V800 '
                                          'A140 140 0 0 1 800 940 H200 A140 140 0 0 1 60 800 '
                                          'V200 A140 140 0 0 1 200 60 Z'),
        'Frame/金二重枠.svg': frame_gold(),
        'Frame/桜枠.svg': frame_blossom(),
        'Logo/サンプルロゴ.svg': logo(),
    }
    for name, text in files.items():
        path = os.path.join(OUT, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w', encoding='utf-8') as f:
            f.write(text)
        print(path)


if __name__ == '__main__':
    main()
