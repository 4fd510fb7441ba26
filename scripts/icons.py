#!/usr/bin/env python3
# Writes the drawings of the image lists: share/icons/ui/color/<name>.svg,
# mono/<name>.svg, each with a -disabled twin, the white header symbols and the
# service icons. The drawings are defined below on a 16 x 16 grid with fill
# declarations only, so that the styles can recolour them. Run it after
# changing a drawing: python3 scripts/icons.py
import os
B="#2f6fae"; D="#3c4650"; G="#3d8b3d"; R="#c0392b"; O="#e08e0b"; Y="#d9a514"; P="#7d4fa8"; T="#1f8a8a"; N="#6b7782"

def p(d, c, op=None, eo=False):
    st = "fill:%s;" % c
    if eo: st += "fill-rule:evenodd;"
    if op is not None: st += "fill-opacity:%s;" % op
    return '<path d="%s" style="%s"/>' % (d, st)
def circ(cx, cy, r, c, op=None):
    st = "fill:%s;" % c + ("fill-opacity:%s;" % op if op is not None else "")
    return '<circle cx="%s" cy="%s" r="%s" style="%s"/>' % (cx, cy, r, st)
def rect(x, y, w, h, c, op=None, rx=None):
    st = "fill:%s;" % c + ("fill-opacity:%s;" % op if op is not None else "")
    r = ' rx="%s"' % rx if rx else ""
    return '<rect x="%s" y="%s" width="%s" height="%s"%s style="%s"/>' % (x, y, w, h, r, st)
# Common pieces
PAGE = "M3 1 H10 L13 4 V15 H3 Z M4.2 2.2 V13.8 H11.8 V4.6 H9.4 V2.2 Z"          # page outline with folded corner
PAGE_SOLID = "M3 1 H10 L13 4 V15 H3 Z"
FOLDER = "M1 3 H6 L7.5 4.5 H15 V14 H1 Z"
FOLDER_BACK = "M1 3 H6 L7.5 4.5 H15 V6 H1 Z"
PLUS_SMALL = lambda x, y: "M%s %s h1.6 v2.2 h2.2 v1.6 h-2.2 v2.2 h-1.6 v-2.2 h-2.2 v-1.6 h2.2 Z" % (x, y)
SHIELD = "M8 1 L14 3 V8 C14 11.5 11.5 13.8 8 15 C4.5 13.8 2 11.5 2 8 V3 Z"
CYL_TOP = "M2.5 3.5 C2.5 1.9 13.5 1.9 13.5 3.5 C13.5 5.1 2.5 5.1 2.5 3.5 Z"
CYL = "M2.5 4.3 C3.6 5.9 12.4 5.9 13.5 4.3 V12.5 C13.5 14.2 2.5 14.2 2.5 12.5 Z"
KEY = "M5 4 A4 4 0 1 1 4.99 4 Z M5 6.4 A1.6 1.6 0 1 0 5.01 6.4 Z"
PERSON_HEAD = lambda cx, cy, r: (cx, cy, r)
ENVELOPE = "M1 3.5 H15 V12.5 H1 Z M2.3 4.6 L8 8.6 L13.7 4.6 V11.4 H2.3 Z"
MAG = "M6.5 1.5 A5 5 0 1 1 6.49 1.5 Z M6.5 3.2 A3.3 3.3 0 1 0 6.51 3.2 Z"
MAG_HANDLE = "M10.2 9 L15 13.8 L13.8 15 L9 10.2 Z"
LOCK_BODY = "M3 7 H13 V15 H3 Z M7.2 9.5 H8.8 V12.5 H7.2 Z"

g = {}
g["doc-new"] = [p(PAGE, D, eo=True), p(PLUS_SMALL(10.2, 8.2), G)]
g["folder-open"] = [p("M1 3 H6 L7.5 4.5 H13 V6.5 H4 L1 13 Z", Y, 0.6), p("M4.2 7.2 H15.5 L12.6 14 H1 Z", Y)]
g["save"] = [p("M1.5 1.5 H12.5 L14.5 3.5 V14.5 H1.5 Z M4 2.7 V6 H11 V2.7 Z M4 9 V13.3 H12 V9 Z", B, eo=True), rect(8.5, 3.2, 1.6, 2.2, B)]
g["sync"] = [p("M8 2 A6 6 0 0 1 13.9 7 H15.5 L12.8 10.2 L10 7 H11.8 A4 4 0 0 0 4.6 5.6 L3.2 4.2 A6 6 0 0 1 8 2 Z", G),
             p("M8 14 A6 6 0 0 1 2.1 9 H0.5 L3.2 5.8 L6 9 H4.2 A4 4 0 0 0 11.4 10.4 L12.8 11.8 A6 6 0 0 1 8 14 Z", B)]
g["database"] = [p(CYL_TOP, B, 0.55), p(CYL, B), p("M2.5 8.3 C3.6 9.9 12.4 9.9 13.5 8.3 V9.3 C12.4 10.9 3.6 10.9 2.5 9.3 Z", B, 0.45)]
g["upload"] = [p("M8 1 L13 6.5 H9.8 V11 H6.2 V6.5 H3 Z", G), rect(2, 13, 12, 2, D)]
g["download"] = [p("M8 11.5 L13 6 H9.8 V1 H6.2 V6 H3 Z", B), rect(2, 13, 12, 2, D)]
g["gear"] = [p("M6.8 1 H9.2 L9.6 3 L11.1 3.7 L12.8 2.5 L14.5 4.2 L13.3 5.9 L14 7.4 L16 7.8 V10.2 L14 10.6 L13.3 12.1 L14.5 13.8 L12.8 15.5 L11.1 14.3 L9.6 15 L9.2 15 H6.8 L6.4 15 L4.9 14.3 L3.2 15.5 L1.5 13.8 L2.7 12.1 L2 10.6 L0 10.2 V7.8 L2 7.4 L2.7 5.9 L1.5 4.2 L3.2 2.5 L4.9 3.7 L6.4 3 Z M8 6.4 A2.6 2.6 0 1 0 8.01 6.4 Z", N, eo=True)]
g["close"] = [p("M3.1 1.7 L8 6.6 L12.9 1.7 L14.3 3.1 L9.4 8 L14.3 12.9 L12.9 14.3 L8 9.4 L3.1 14.3 L1.7 12.9 L6.6 8 L1.7 3.1 Z", D)]
g["delete"] = [p("M3.1 1.7 L8 6.6 L12.9 1.7 L14.3 3.1 L9.4 8 L14.3 12.9 L12.9 14.3 L8 9.4 L3.1 14.3 L1.7 12.9 L6.6 8 L1.7 3.1 Z", R)]
g["plus"] = [p("M7 2 H9 V7 H14 V9 H9 V14 H7 V9 H2 V7 H7 Z", G)]
g["minus"] = [rect(2, 7, 12, 2, R)]
g["edit"] = [p("M11.3 1.3 L14.7 4.7 L5.4 14 L1.5 14.5 L2 10.6 Z M3.1 11.2 L2.9 13.1 L4.8 12.9 Z", O, eo=True), p("M11.3 1.3 L14.7 4.7 L13.3 6.1 L9.9 2.7 Z", D)]
g["copy"] = [p("M1.5 1.5 H9.5 V4 H8.2 V2.8 H2.8 V10.2 H4 V11.5 H1.5 Z", B, 0.6), p("M5 5 H14.5 V14.5 H5 Z M6.3 6.3 V13.2 H13.2 V6.3 Z", B, eo=True)]
g["cut"] = [p("M4 9.5 A2.5 2.5 0 1 1 3.99 9.5 Z M4 11 A1 1 0 1 0 4.01 11 Z M12 9.5 A2.5 2.5 0 1 1 11.99 9.5 Z M12 11 A1 1 0 1 0 12.01 11 Z", D, eo=True),
            p("M4.6 10.2 L11 1 L12.3 1.8 L6 10.9 Z M11.4 10.2 L5 1 L3.7 1.8 L10 10.9 Z", N)]
g["check"] = [p("M1.5 8.5 L3 7 L6.2 10.2 L13 3.4 L14.5 4.9 L6.2 13.2 Z", G)]
g["paste"] = [p("M2 2.5 H5 V1.5 H11 V2.5 H14 V15 H2 Z M3.3 3.8 V13.7 H12.7 V3.8 H11 V5 H5 V3.8 Z", O, eo=True), p("M6.5 7 H13 V14 H6.5 Z", B, 0.8)]
g["undo"] = [p("M1.5 6 L6 1.5 V4.2 C11.5 4.2 14.5 7 14.5 12.5 C13 9.5 10.5 8 6 8 V10.5 Z", B)]
g["redo"] = [p("M14.5 6 L10 1.5 V4.2 C4.5 4.2 1.5 7 1.5 12.5 C3 9.5 5.5 8 10 8 V10.5 Z", B)]
g["print"] = [p("M4 1 H12 V5 H4 Z", N, 0.6), p("M1 5 H15 V12 H12.5 V10 H3.5 V12 H1 Z", D), p("M4 10.5 H12 V15 H4 Z", N, 0.6)]
g["clock"] = [p("M8 1 A7 7 0 1 1 7.99 1 Z M8 2.5 A5.5 5.5 0 1 0 8.01 2.5 Z", B, eo=True), p("M7.3 4 H8.7 V7.6 L11.2 9.5 L10.4 10.6 L7.3 8.3 Z", D)]
g["export"] = [p("M1.5 3 H7 V4.4 H2.9 V13.1 H11.6 V10 H13 V14.5 H1.5 Z", D), p("M9 1.5 H14.5 V7 L12.5 5 L8.5 9 L7 7.5 L11 3.5 Z", G)]
g["import"] = [p("M1.5 3 H7 V4.4 H2.9 V13.1 H11.6 V10 H13 V14.5 H1.5 Z", D), p("M6 11 H11.5 L9.5 9 L14.5 4 L13 2.5 L8 7.5 L6 5.5 Z", B)]
g["recent"] = [p(PAGE, D, eo=True), p("M11 8 A4 4 0 1 1 10.99 8 Z M10.4 9.6 V12.6 L12.9 14.1 L13.5 13.1 L11.6 12 V9.6 Z", B, eo=True)]
g["lock"] = [p("M4.5 7 V5 A3.5 3.5 0 0 1 11.5 5 V7 H10 V5 A2 2 0 0 0 6 5 V7 Z", N), p(LOCK_BODY, O, eo=True)]
g["unlock"] = [p("M4.5 7 V5 A3.5 3.5 0 0 1 11.5 5 V5.5 H10 V5 A2 2 0 0 0 6 5 V7 Z", N), p(LOCK_BODY, G, eo=True)]
g["document"] = [p(PAGE, D, eo=True), rect(5, 6.5, 6, 1.2, D, 0.6), rect(5, 9, 6, 1.2, D, 0.6), rect(5, 11.5, 4, 1.2, D, 0.6)]
g["warning"] = [p("M8 1 L15.5 14.5 H0.5 Z M7.1 5.5 H8.9 L8.6 10 H7.4 Z M7.1 11 H8.9 V12.8 H7.1 Z", O, eo=True)]
g["users"] = [circ(5.5, 4.5, 2.5, B), p("M1 14 C1 9.5 2.8 8 5.5 8 C8.2 8 10 9.5 10 14 Z", B), circ(11.2, 4, 2, B, 0.6), p("M9.3 7.6 C9.9 7.3 10.5 7.2 11.2 7.2 C13.6 7.2 15 8.6 15 12.5 H11 C11 10.2 10.4 8.6 9.3 7.6 Z", B, 0.6)]
g["user"] = [circ(8, 4.5, 3, B), p("M2.5 15 C2.5 10 4.8 8.5 8 8.5 C11.2 8.5 13.5 10 13.5 15 Z", B)]
g["seal"] = [p("M5 10 L3 15.5 L5.5 14.5 L7 16 L8 11 Z M11 10 L13 15.5 L10.5 14.5 L9 16 L8 11 Z", R, 0.65),
             p("M8 0.5 L9.5 1.8 L11.4 1.4 L12 3.3 L13.9 4 L13.5 5.9 L14.8 7.4 L13.5 8.9 L13.9 10.8 L12 11.5 L11.4 13.4 L9.5 13 L8 14.3 L6.5 13 L4.6 13.4 L4 11.5 L2.1 10.8 L2.5 8.9 L1.2 7.4 L2.5 5.9 L2.1 4 L4 3.3 L4.6 1.4 L6.5 1.8 Z M8 4.4 A3 3 0 1 0 8.01 4.4 Z", R, eo=True)]
g["key"] = [p(KEY, Y, eo=True), p("M8.2 6.6 H15 V9.4 H13.6 V11.5 H11.6 V9.4 H10.6 V10.8 H8.6 V9.4 H8.2 Z", Y)]
g["globe"] = [p("M8 1 A7 7 0 1 1 7.99 1 Z M2.6 7.2 H5 C5.1 5.3 5.5 3.7 6.1 2.6 C4.2 3.2 2.9 5 2.6 7.2 Z M6.4 7.2 H9.6 C9.5 5 8.9 3.2 8 2.4 C7.1 3.2 6.5 5 6.4 7.2 Z M11 7.2 H13.4 C13.1 5 11.8 3.2 9.9 2.6 C10.5 3.7 10.9 5.3 11 7.2 Z M2.6 8.8 C2.9 11 4.2 12.8 6.1 13.4 C5.5 12.3 5.1 10.7 5 8.8 Z M6.4 8.8 C6.5 11 7.1 12.8 8 13.6 C8.9 12.8 9.5 11 9.6 8.8 Z M11 8.8 C10.9 10.7 10.5 12.3 9.9 13.4 C11.8 12.8 13.1 11 13.4 8.8 Z", B, eo=True)]
g["mail"] = [p(ENVELOPE, B, eo=True)]
g["help"] = [p("M8 1 A7 7 0 1 1 7.99 1 Z M5.6 6 H7.2 C7.2 5.2 7.6 4.8 8.1 4.8 C8.7 4.8 9 5.2 9 5.7 C9 6.8 7.3 7 7.3 9.3 H8.8 C8.8 7.8 10.6 7.5 10.6 5.6 C10.6 4.2 9.6 3.3 8.1 3.3 C6.5 3.3 5.6 4.4 5.6 6 Z M7.2 10.4 H8.9 V12.1 H7.2 Z", B, eo=True)]
g["info"] = [p("M8 1 A7 7 0 1 1 7.99 1 Z M7.1 3.5 H8.9 V5.3 H7.1 Z M7.1 6.5 H8.9 V12.5 H7.1 Z", B, eo=True)]
g["home"] = [p("M8 1.5 L15.5 8 H13.5 V14.5 H9.5 V10 H6.5 V14.5 H2.5 V8 H0.5 Z", B)]
g["arrow-left"] = [p("M1.5 8 L8 1.5 V5.5 H14.5 V10.5 H8 V14.5 Z", B)]
g["arrow-right"] = [p("M14.5 8 L8 1.5 V5.5 H1.5 V10.5 H8 V14.5 Z", B)]
g["arrow-up"] = [p("M8 1.5 L14.5 8 H10.5 V14.5 H5.5 V8 H1.5 Z", B)]
g["arrow-down"] = [p("M8 14.5 L14.5 8 H10.5 V1.5 H5.5 V8 H1.5 Z", B)]
STAR = "M8 0.8 L10.2 5.5 L15.3 6.1 L11.5 9.6 L12.5 14.7 L8 12.1 L3.5 14.7 L4.5 9.6 L0.7 6.1 L5.8 5.5 Z"
g["star"] = [p(STAR, Y)]
g["star-add"] = [p("M7 0.8 L9 5 L13.6 5.6 L10.2 8.8 L11.1 13.3 L7 11 L2.9 13.3 L3.8 8.8 L0.4 5.6 L5 5 Z", Y), p(PLUS_SMALL(11.2, 8.8).replace("h2.2","h1.9").replace("v2.2","v1.9").replace("h-2.2","h-1.9").replace("v-2.2","v-1.9"), G)]
g["star-remove"] = [p("M7 0.8 L9 5 L13.6 5.6 L10.2 8.8 L11.1 13.3 L7 11 L2.9 13.3 L3.8 8.8 L0.4 5.6 L5 5 Z", Y), rect(9.5, 11.2, 6, 1.6, R)]
g["tag"] = [p("M1 1 H7.5 L15 8.5 L8.5 15 L1 7.5 Z M4.5 3 A1.5 1.5 0 1 0 4.51 3 Z", T, eo=True)]
g["attachment"] = [p("M8 0.8 A3.4 3.4 0 0 1 11.4 4.2 V11.8 A3.4 3.4 0 0 1 4.6 11.8 V4.2 A3.4 3.4 0 0 1 8 0.8 Z M8 2.2 A2 2 0 0 0 6 4.2 V11.8 A2 2 0 0 0 10 11.8 V4.2 A2 2 0 0 0 8 2.2 Z M7.3 4.5 H8.7 V11 H7.3 Z", N, eo=True)]
g["wand"] = [p("M1 13.6 L10.6 4 L12 5.4 L2.4 15 Z", D), p("M12 0.5 L12.7 2.3 L14.5 3 L12.7 3.7 L12 5.5 L11.3 3.7 L9.5 3 L11.3 2.3 Z", Y), p("M14.5 6.5 L15 7.7 L16 8 L15 8.3 L14.5 9.5 L14 8.3 L13 8 L14 7.7 Z", Y, 0.8), p("M7 0.5 L7.5 1.7 L8.5 2 L7.5 2.3 L7 3.5 L6.5 2.3 L5.5 2 L6.5 1.7 Z", Y, 0.8)]
g["calendar"] = [p("M1.5 2.5 H14.5 V14.5 H1.5 Z M2.8 6 V13.2 H13.2 V6 Z", B, eo=True), rect(4, 1, 1.5, 3, D), rect(10.5, 1, 1.5, 3, D), rect(4, 7.5, 2, 2, B, 0.6), rect(7, 7.5, 2, 2, B, 0.6), rect(10, 7.5, 2, 2, B, 0.6), rect(4, 10.5, 2, 2, B, 0.6), rect(7, 10.5, 2, 2, B, 0.6)]
EYE = "M8 3.5 C4.6 3.5 2 5.9 0.8 8 C2 10.1 4.6 12.5 8 12.5 C11.4 12.5 14 10.1 15.2 8 C14 5.9 11.4 3.5 8 3.5 Z M8 5 C10.3 5 12.2 6.4 13.4 8 C12.2 9.6 10.3 11 8 11 C5.7 11 3.8 9.6 2.6 8 C3.8 6.4 5.7 5 8 5 Z"
g["eye-open"] = [p(EYE, B, eo=True), circ(8, 8, 2.2, B)]
g["eye-crossed"] = [p(EYE, B, eo=True), circ(8, 8, 2.2, B), p("M1.9 12.8 L12.8 1.9 L14.1 3.2 L3.2 14.1 Z", B)]
g["clipboard"] = [p("M2.5 2.5 H5 V1.5 H11 V2.5 H13.5 V15 H2.5 Z M3.8 3.8 V13.7 H12.2 V3.8 H11 V5 H5 V3.8 Z", O, eo=True), rect(5, 7, 6, 1.2, D, 0.7), rect(5, 9.5, 6, 1.2, D, 0.7), rect(5, 12, 4, 1, D, 0.7)]
KB = "M0.5 3.5 H15.5 V12.5 H0.5 Z M1.8 4.8 V11.2 H14.2 V4.8 Z"
g["keyboard"] = [p(KB, D, eo=True)] + [rect(2.8 + 2.2 * i, 5.8, 1.4, 1.4, D) for i in range(6)] + [rect(3.9 + 2.2 * i, 7.9, 1.4, 1.4, D) for i in range(5)] + [rect(4.5, 9.8, 7, 0.9, D)]
g["history"] = [p("M8.5 1.5 A6.5 6.5 0 1 1 2.4 10.2 L3.8 9.7 A5 5 0 1 0 4 5.5 L5.8 7 H1 V2.2 L2.9 4.3 A6.5 6.5 0 0 1 8.5 1.5 Z", B), p("M7.8 4.5 H9.2 V7.7 L11.4 9.4 L10.6 10.5 L7.8 8.4 Z", D)]
g["password"] = [p("M0.5 4 H15.5 V12 H0.5 Z M1.8 5.3 V10.7 H14.2 V5.3 Z", D, eo=True), circ(4, 8, 1.3, B), circ(8, 8, 1.3, B), circ(12, 8, 1.3, B)]
g["search"] = [p(MAG, B, eo=True), p(MAG_HANDLE, D)]
g["search-results"] = [p(MAG, B, eo=True), p(MAG_HANDLE, D), rect(4.3, 5.2, 4.4, 1, B, 0.6), rect(4.3, 7.2, 4.4, 1, B, 0.6)]
g["db-file"] = [p(PAGE, D, eo=True), p("M5 7 C5 6.1 11 6.1 11 7 V12 C11 12.9 5 12.9 5 12 Z", B)]
g["shield-warning"] = [p(SHIELD + " M7.1 4 H8.9 L8.6 9 H7.4 Z M7.1 10 H8.9 V11.8 H7.1 Z", O, eo=True)]
g["shield-ok"] = [p(SHIELD + " M4.4 7.9 L5.5 6.8 L7.2 8.5 L10.6 5.1 L11.7 6.2 L7.2 10.7 Z", G, eo=True)]
g["shield-error"] = [p(SHIELD + " M5.4 5.3 L6.4 4.3 L8 5.9 L9.6 4.3 L10.6 5.3 L9 6.9 L10.6 8.5 L9.6 9.5 L8 7.9 L6.4 9.5 L5.4 8.5 L7 6.9 Z", R, eo=True)]
g["server"] = [p("M2 1.5 H14 V6 H2 Z M3.3 3 V4.5 H5 V3 Z", D, eo=True), p("M2 6.8 H14 V11.2 H2 Z M3.3 8.3 V9.7 H5 V8.3 Z", D, eo=True), rect(7.3, 11.2, 1.4, 2, N), rect(2, 13.2, 12, 1.5, N)]
CLOUD = "M4.5 13.5 A3.5 3.5 0 0 1 3.8 6.6 A4.5 4.5 0 0 1 12.3 5.9 A3.8 3.8 0 0 1 12 13.5 Z"
g["cloud"] = [p(CLOUD, B)]
g["usb"] = [p("M5 1 H11 V5 H5 Z M6.3 2.3 V3.7 H7.5 V2.3 Z M8.5 2.3 V3.7 H9.7 V2.3 Z", N, eo=True), p("M4 5 H12 V13 A2 2 0 0 1 10 15 H6 A2 2 0 0 1 4 13 Z", B)]
g["filter"] = [p("M1 2 H15 L9.5 8.5 V14.5 L6.5 13 V8.5 Z", B)]
g["sort-asc"] = [p("M4 1.5 L7.5 5.5 H5 V14.5 H3 V5.5 H0.5 Z", D), rect(9, 3, 3, 1.6, B), rect(9, 7, 4.5, 1.6, B), rect(9, 11, 6.5, 1.6, B)]
g["sort-desc"] = [p("M4 14.5 L7.5 10.5 H5 V1.5 H3 V10.5 H0.5 Z", D), rect(9, 3, 6.5, 1.6, B), rect(9, 7, 4.5, 1.6, B), rect(9, 11, 3, 1.6, B)]
g["list"] = [rect(1, 2, 2.5, 2.5, B), rect(5, 2.5, 10, 1.6, D), rect(1, 6.75, 2.5, 2.5, B), rect(5, 7.2, 10, 1.6, D), rect(1, 11.5, 2.5, 2.5, B), rect(5, 12, 10, 1.6, D)]
g["tree"] = [rect(1, 1.5, 4, 3, Y), p("M2.4 4.5 H3.6 V7.4 H7 V8.6 H3.6 V12.4 H7 V13.6 H2.4 Z", N), rect(7, 6.5, 4, 3, Y), rect(7, 11.5, 4, 3, Y)]
g["window"] = [p("M1 1.5 H15 V14.5 H1 Z M2.3 5 V13.2 H13.7 V5 Z", B, eo=True), rect(2.3, 5, 11.4, 2, B, 0.45)]
g["monitor"] = [p("M0.5 1.5 H15.5 V11.5 H0.5 Z M1.8 2.8 V10.2 H14.2 V2.8 Z", D, eo=True), rect(1.8, 2.8, 12.4, 7.4, B, 0.45), rect(6.5, 11.5, 3, 2, D), rect(4, 13.5, 8, 1.5, D)]
g["terminal"] = [p("M0.5 1.5 H15.5 V14.5 H0.5 Z M1.8 4.5 V13.2 H14.2 V4.5 Z", D, eo=True), p("M3 6 L6.5 8.5 L3 11 V9.5 L4.7 8.5 L3 7.5 Z", G), rect(7.5, 10, 4, 1.3, G)]
g["remote"] = [p("M0.5 1 H9.5 V7.5 H0.5 Z M1.6 2.1 V6.4 H8.4 V2.1 Z", D, eo=True), p("M6.5 8.5 H15.5 V15 H6.5 Z M7.6 9.6 V13.9 H14.4 V9.6 Z", D, eo=True), p("M11 2 L14.5 5 L11 8 V6 H10 V4 H11 Z", B), p("M5 14.5 L1.5 11.5 L5 8.5 V10.5 H6 V12.5 H5 Z", B)]
g["link"] = [p("M6.2 9.8 L4.3 11.7 A1.6 1.6 0 0 1 2 9.4 L5.5 5.9 A1.6 1.6 0 0 1 7.8 5.9 L8.9 4.8 A3.2 3.2 0 0 0 4.4 4.8 L0.9 8.3 A3.2 3.2 0 0 0 5.4 12.8 L7.3 10.9 Z", N),
             p("M9.8 6.2 L11.7 4.3 A1.6 1.6 0 0 1 14 6.6 L10.5 10.1 A1.6 1.6 0 0 1 8.2 10.1 L7.1 11.2 A3.2 3.2 0 0 0 11.6 11.2 L15.1 7.7 A3.2 3.2 0 0 0 10.6 3.2 L8.7 5.1 Z", B), p("M5.2 9.7 L9.7 5.2 L10.8 6.3 L6.3 10.8 Z", D)]
g["lightning"] = [p("M9.5 0.5 L2.5 9 H7 L5.5 15.5 L13.5 6.5 H9 Z", Y)]
g["network"] = [circ(8, 3, 2.2, B), circ(3, 13, 2.2, B), circ(13, 13, 2.2, B), p("M7.4 4.5 H8.6 V8 L12.6 11.4 L11.8 12.3 L8 9.1 L4.2 12.3 L3.4 11.4 L7.4 8 Z", D)]
g["phone"] = [p("M3.5 1 L6.5 4.5 L5 6.2 C5.8 8 7.9 10.2 9.8 11 L11.5 9.5 L15 12.5 L13 15 C6.8 15 1 9.2 1 3 Z", G)]
g["mobile"] = [p("M4 0.5 H12 V15.5 H4 Z M5.3 2 V12.5 H10.7 V2 Z M7.2 13.3 H8.8 V14.6 H7.2 Z", D, eo=True), rect(5.3, 2, 5.4, 10.5, B, 0.45)]
g["card"] = [p("M0.5 2.5 H15.5 V13.5 H0.5 Z M1.8 7.5 V12.2 H14.2 V7.5 Z", B, eo=True), rect(3, 9.5, 4, 1.3, B)]
g["bank"] = [p("M8 0.5 L15.5 4.5 V6 H0.5 V4.5 Z", G), rect(2, 7, 2, 5.5, G), rect(5.5, 7, 2, 5.5, G), rect(9, 7, 2, 5.5, G), rect(12.5, 7, 1.8, 5.5, G), rect(0.5, 13.5, 15, 2, G)]
g["idcard"] = [p("M0.5 2.5 H15.5 V13.5 H0.5 Z M1.8 3.8 V12.2 H14.2 V3.8 Z", P, eo=True), circ(5.2, 6.8, 1.7, P), p("M2.6 11.3 C2.6 9.4 3.6 8.8 5.2 8.8 C6.8 8.8 7.8 9.4 7.8 11.3 Z", P), rect(9, 5.8, 4, 1.2, P, 0.7), rect(9, 8.3, 4, 1.2, P, 0.7)]
g["certificate"] = [p("M1 1.5 H15 V11 H9.5 V9.7 H13.7 V2.8 H2.3 V9.7 H6.5 V11 H1 Z", T), rect(4, 4.3, 8, 1.2, T, 0.7), rect(4, 6.6, 5, 1.2, T, 0.7), circ(8, 10.5, 2.3, O), p("M6.4 12 L5.5 15.5 L8 14.3 L10.5 15.5 L9.6 12 Z", O, 0.7)]
g["information"] = [p(PAGE, T, eo=True), p("M7.2 5 H8.8 V6.6 H7.2 Z M7.2 7.6 H8.8 V12.5 H7.2 Z", T)]
g["image"] = [p("M0.5 2 H15.5 V14 H0.5 Z M1.8 3.3 V12.7 H14.2 V3.3 Z", D, eo=True), circ(5, 6, 1.5, Y), p("M2.5 12 L6.5 7.5 L9 10 L11 8 L13.5 12 Z", G)]
g["archive"] = [p("M1 1.5 H15 V4.5 H1 Z", O), p("M2 5.3 H14 V14.5 H2 Z M6.2 6.8 V8.2 H9.8 V6.8 Z", O, 0.75, eo=True)]
g["file-locked"] = [p(PAGE, D, eo=True), p("M6 9 V8 A2 2 0 0 1 10 8 V9 H9 V8 A1 1 0 0 0 7 8 V9 Z", N), rect(5.5, 9, 5, 4, O)]
g["file-unlocked"] = [p(PAGE, D, eo=True), p("M6 9 V8 A2 2 0 0 1 10 8 H9 A1 1 0 0 0 7 8 V9 Z", N), rect(5.5, 9, 5, 4, G)]
g["shredder"] = [p("M3 1 H10 L13 4 V8 H3 Z", D, 0.6), rect(1, 8, 14, 2.5, D)] + [rect(3 + 2.2 * i, 11, 1.2, 4.5, N) for i in range(5)]
g["palette"] = [p("M8 1 C12.4 1 15 3.8 15 7 C15 9.5 13.3 10.5 11.6 10.5 H10.2 C9.2 10.5 8.8 11.6 9.5 12.4 C10.3 13.4 9.7 15 8 15 C4.1 15 1 11.9 1 8 C1 4.1 4.1 1 8 1 Z M4.5 6 A1.3 1.3 0 1 0 4.51 6 Z M7 3.5 A1.3 1.3 0 1 0 7.01 3.5 Z M10.3 3.8 A1.3 1.3 0 1 0 10.31 3.8 Z M4.8 9.3 A1.3 1.3 0 1 0 4.81 9.3 Z", P, eo=True)]
g["font"] = [p("M6.6 1.5 H9.4 L14.5 14.5 H12 L10.7 11 H5.3 L4 14.5 H1.5 Z M6 9 H10 L8 3.9 Z", D, eo=True)]
g["language"] = [p("M1 1.5 H10 V8.5 H5 L2.5 11 V8.5 H1 Z", B), p("M7 7 H15 V13.5 H13.5 V15.5 L11 13.5 H7 Z", G, 0.75)]
g["chart"] = [rect(1.5, 9, 3, 5.5, B), rect(6.5, 5, 3, 9.5, G), rect(11.5, 1.5, 3, 13, O), rect(0.5, 14.5, 15, 1, D)]
g["layout"] = [p("M1 1 H15 V15 H1 Z M2.3 2.3 V5.2 H13.7 V2.3 Z M2.3 6.5 V13.7 H6 V6.5 Z M7.3 6.5 V13.7 H13.7 V6.5 Z", B, eo=True)]
g["comment"] = [p("M1 2 H15 V11 H7 L3.5 14.5 V11 H1 Z", B)]
g["question"] = [p("M1 2 H15 V11 H7 L3.5 14.5 V11 H1 Z M6.3 5 H7.5 C7.5 4.5 7.7 4.1 8.1 4.1 C8.5 4.1 8.7 4.4 8.7 4.7 C8.7 5.5 7.5 5.6 7.5 7.4 H8.7 C8.7 6.3 10 6 10 4.6 C10 3.6 9.2 3 8.1 3 C6.9 3 6.3 3.8 6.3 5 Z M7.5 8.2 H8.8 V9.5 H7.5 Z", B, eo=True)]
g["trash"] = [p("M5.5 0.8 H10.5 V2.3 H14.5 V4 H1.5 V2.3 H5.5 Z", N), p("M2.7 5 H13.3 L12.4 15.2 H3.6 Z M5 6.5 L5.4 13.5 H6.6 L6.3 6.5 Z M7.4 6.5 V13.5 H8.6 V6.5 Z M9.7 6.5 L9.4 13.5 H10.6 L11 6.5 Z", N, eo=True)]
g["trash-restore"] = [p("M5.5 0.8 H10.5 V2.3 H14.5 V4 H1.5 V2.3 H5.5 Z", N), p("M2.7 5 H13.3 L12.4 15.2 H3.6 Z", N, 0.6), p("M8 6 L11.5 9.5 H9.2 V13.5 H6.8 V9.5 H4.5 Z", G)]
g["folder"] = [p(FOLDER, Y)]
g["folder-new"] = [p(FOLDER, Y), p(PLUS_SMALL(10.2, 8.2), G)]
g["folder-move"] = [p(FOLDER, Y), p("M4 9.2 H9 V7 L12.5 10 L9 13 V10.8 H4 Z", B)]
g["refresh"] = [p("M8 1.5 A6.5 6.5 0 1 0 14.3 9.6 L12.8 9.2 A5 5 0 1 1 11.4 4.5 L9.5 6.5 H14.5 V1.5 L12.5 3.5 A6.5 6.5 0 0 0 8 1.5 Z", G)]
g["sign-in"] = [p("M8 1 H15 V15 H8 V13.5 H13.5 V2.5 H8 Z", D), p("M1 7 H6 V4 L10.5 8 L6 12 V9 H1 Z", G)]
g["sign-out"] = [p("M1 1 H8 V2.5 H2.5 V13.5 H8 V15 H1 Z", D), p("M6 7 H11 V4 L15.5 8 L11 12 V9 H6 Z", R)]
g["power"] = [p("M7.2 0.5 H8.8 V7.5 H7.2 Z", R), p("M4.3 2.6 L5.2 3.9 A5.2 5.2 0 1 0 10.8 3.9 L11.7 2.6 A6.8 6.8 0 1 1 4.3 2.6 Z", R)]
g["play"] = [p("M8 1 A7 7 0 1 1 7.99 1 Z M6 4.5 V11.5 L11.5 8 Z", B, eo=True)]
g["grid"] = [rect(1 + 5 * (i % 3), 1 + 5 * (i // 3), 4, 4, B if i in (1, 5, 6) else N, None if i in (1, 5, 6) else 0.5) for i in range(9)]
g["qrcode"] = [p("M1 1 H6.5 V6.5 H1 Z M2.3 2.3 V5.2 H5.2 V2.3 Z M9.5 1 H15 V6.5 H9.5 Z M10.8 2.3 V5.2 H13.7 V2.3 Z M1 9.5 H6.5 V15 H1 Z M2.3 10.8 V13.7 H5.2 V10.8 Z", D, eo=True), rect(3.1, 3.1, 1.3, 1.3, D), rect(11.6, 3.1, 1.3, 1.3, D), rect(3.1, 11.6, 1.3, 1.3, D), rect(9.5, 9.5, 2, 2, D), rect(12, 12, 3, 3, D), rect(12.5, 9.5, 2.5, 1.5, D), rect(9.5, 12.5, 1.5, 2.5, D)]
g["logo"] = [p(SHIELD + " M8 4.2 A2.1 2.1 0 1 0 8.01 4.2 Z M6.4 8.6 H9.6 L10.2 12 H5.8 Z", B, eo=True)]
g["duplicate"] = [p("M1.5 1.5 H9.5 V4 H8.2 V2.8 H2.8 V10.2 H4 V11.5 H1.5 Z", D, 0.6), p("M5 5 H14.5 V14.5 H5 Z M6.3 6.3 V13.2 H13.2 V6.3 Z", D, eo=True), p("M9 7 H10.5 V9 H12.5 V10.5 H10.5 V12.5 H9 V10.5 H7 V9 H9 Z", G)]
g["replace"] = [p("M1 2 H7 V7 H1 Z M2.2 3.2 V5.8 H5.8 V3.2 Z", D, eo=True), p("M9 9 H15 V14 H9 Z", B), p("M8.5 2.5 H12 V5.5 H13.8 L11.2 8.2 L8.6 5.5 H10.4 V4 H8.5 Z", G), p("M7.5 13.5 H4 V10.5 H2.2 L4.8 7.8 L7.4 10.5 H5.6 V12 H7.5 Z", G)]
g["change-type"] = [rect(1, 1.5, 6, 6, B), circ(12, 12, 3.2, O), p("M9 2.5 H12 A2.5 2.5 0 0 1 14.5 5 V6.8 H16 L13.8 9 L11.6 6.8 H13 V5 A1 1 0 0 0 12 4 H9 Z", D), p("M7 13.5 H4 A2.5 2.5 0 0 1 1.5 11 V9.2 H0 L2.2 7 L4.4 9.2 H3 V11 A1 1 0 0 0 4 12 H7 Z", D)]
g["expand"] = [p("M1.5 1.5 H14.5 V14.5 H1.5 Z M2.8 2.8 V13.2 H13.2 V2.8 Z", N, eo=True), p("M7.2 4 H8.8 V7.2 H12 V8.8 H8.8 V12 H7.2 V8.8 H4 V7.2 H7.2 Z", D)]
g["collapse"] = [p("M1.5 1.5 H14.5 V14.5 H1.5 Z M2.8 2.8 V13.2 H13.2 V2.8 Z", N, eo=True), rect(4, 7.2, 8, 1.6, D)]
g["update"] = [p("M8 1 A7 7 0 1 1 7.99 1 Z M8 3.5 L12 8 H9.5 V12 H6.5 V8 H4 Z", G, eo=True)]
g["bell"] = [p("M8 1 C10.8 1 12.5 3 12.5 6 V9.5 L14.5 12 H1.5 L3.5 9.5 V6 C3.5 3 5.2 1 8 1 Z", Y), circ(8, 13.5, 1.8, Y)]
g["hourglass"] = [rect(2.5, 0.5, 11, 1.5, D), rect(2.5, 14, 11, 1.5, D), p("M3.5 2 H12.5 C12.5 5.3 9.5 6.5 9.2 8 C9.5 9.5 12.5 10.7 12.5 14 H3.5 C3.5 10.7 6.5 9.5 6.8 8 C6.5 6.5 3.5 5.3 3.5 2 Z M4.9 3.3 C5.3 5.2 7.8 6.2 8 7.2 C8.2 6.2 10.7 5.2 11.1 3.3 Z M5 12.8 H11 C10.5 11.2 8.3 10.5 8 9.4 C7.7 10.5 5.5 11.2 5 12.8 Z", O, eo=True)]
g["wifi"] = [p("M8 3 C10.8 3 13.3 4.1 15.2 5.9 L14 7.1 C12.4 5.6 10.3 4.7 8 4.7 C5.7 4.7 3.6 5.6 2 7.1 L0.8 5.9 C2.7 4.1 5.2 3 8 3 Z M8 6.5 C9.8 6.5 11.4 7.2 12.6 8.4 L11.4 9.6 C10.5 8.7 9.3 8.2 8 8.2 C6.7 8.2 5.5 8.7 4.6 9.6 L3.4 8.4 C4.6 7.2 6.2 6.5 8 6.5 Z", B), circ(8, 12, 1.8, B)]
g["cart"] = [p("M0.5 1.5 H3.3 L4 4 H15.5 L13.6 10.5 H5.6 L6 11.8 H14 V13 H5 L2.3 2.8 H0.5 Z", O), circ(6, 14.5, 1.2, D), circ(12.5, 14.5, 1.2, D)]
g["gamepad"] = [p("M4.5 4 H11.5 C14 4 15.5 7 15.5 10 C15.5 12 14.5 13 13.3 13 C12 13 11.5 11.5 10.5 10.5 H5.5 C4.5 11.5 4 13 2.7 13 C1.5 13 0.5 12 0.5 10 C0.5 7 2 4 4.5 4 Z M3.8 6 V7.2 H2.6 V8.6 H3.8 V9.8 H5.2 V8.6 H6.4 V7.2 H5.2 V6 Z M11.5 6.3 A0.9 0.9 0 1 0 11.51 6.3 Z M13 7.8 A0.9 0.9 0 1 0 13.01 7.8 Z", P, eo=True)]
g["music"] = [p("M6 2.5 L14.5 1 V11.5 A2.2 1.8 0 1 1 13 9.8 V4.6 L7.5 5.6 V13 A2.2 1.8 0 1 1 6 11.3 Z", P)]
g["camera"] = [p("M5 2.5 H11 L12 4.5 H15 V13.5 H1 V4.5 H4 Z M8 6 A3 3 0 1 0 8.01 6 Z", D, eo=True), circ(8, 9, 1.6, B)]
g["heart"] = [p("M8 14.5 C3.5 11 1 8.5 1 5.5 C1 3.3 2.7 1.8 4.6 1.8 C6 1.8 7.3 2.6 8 3.8 C8.7 2.6 10 1.8 11.4 1.8 C13.3 1.8 15 3.3 15 5.5 C15 8.5 12.5 11 8 14.5 Z", R)]
g["car"] = [p("M3.5 3.5 H12.5 L14 7.5 H15.5 V12 H0.5 V7.5 H2 Z M4.4 4.8 L3.5 7.5 H12.5 L11.6 4.8 Z", B, eo=True), circ(4, 12.5, 1.8, D), circ(12, 12.5, 1.8, D)]
g["plane"] = [p("M7.1 0.5 H8.9 L9.4 5.8 L15.5 9 V10.6 L9.4 8.8 L9.1 12.8 L11 14.2 V15.5 L8 14.6 L5 15.5 V14.2 L6.9 12.8 L6.6 8.8 L0.5 10.6 V9 L6.6 5.8 Z", T)]
g["gift"] = [p("M1 5 H15 V8 H1 Z", R), p("M2 8.8 H14 V15 H2 Z", R, 0.75), rect(7.2, 5, 1.6, 10, Y), p("M8 5 C6 1 3 1 3.5 3 C3.8 4.2 6 4.6 8 5 Z M8 5 C10 1 13 1 12.5 3 C12.2 4.2 10 4.6 8 5 Z", Y)]
g["book"] = [p("M1 2 C3.5 1.5 6 2 7.4 3 V14.5 C6 13.5 3.5 13 1 13.5 Z", B), p("M15 2 C12.5 1.5 10 2 8.6 3 V14.5 C10 13.5 12.5 13 15 13.5 Z", B, 0.65)]
g["briefcase"] = [p("M5.5 1.5 H10.5 V4 H9.2 V2.8 H6.8 V4 H5.5 Z", D), p("M0.5 4 H15.5 V14.5 H0.5 Z", O), rect(0.5, 8, 15, 1.2, D, 0.5)]
g["school"] = [p("M8 2 L15.5 6 L8 10 L0.5 6 Z", D), p("M3.5 8.2 L8 10.6 L12.5 8.2 V11.8 C11 13.3 5 13.3 3.5 11.8 Z", D, 0.7), rect(14, 6, 1, 5.5, D)]
g["health"] = [p("M5.5 1 H10.5 V5.5 H15 V10.5 H10.5 V15 H5.5 V10.5 H1 V5.5 H5.5 Z", R)]
g["money"] = [p("M0.5 3.5 H15.5 V12.5 H0.5 Z M8 5.5 A2.5 2.5 0 1 0 8.01 5.5 Z", G, eo=True), circ(3, 8, 0.9, G, 0.5), circ(13, 8, 0.9, G, 0.5)]
g["chat"] = [p("M1 1.5 H11 V8.5 H5 L2.5 11 V8.5 H1 Z", T), p("M12 5 H15 V12 H13.5 V14.5 L11 12 H6 V9.8 H12 Z", T, 0.6)]
g["wrench"] = [p("M11 0.8 A4 4 0 0 0 7.3 6.2 L0.9 12.6 A1.7 1.7 0 0 0 3.4 15.1 L9.8 8.7 A4 4 0 0 0 15.2 5 L12.8 7.4 L10.3 6.9 L9.8 4.4 L12.2 2 A4 4 0 0 0 11 0.8 Z", N)]
g["flag"] = [rect(2, 1, 1.5, 14.5, D), p("M3.5 1.5 C6 0.5 8 3 11 2 C12.5 1.5 13.5 1.5 14.5 1.8 V9 C13.5 8.7 12.5 8.7 11 9.2 C8 10.2 6 7.7 3.5 8.7 Z", R)]
g["pin"] = [p("M5 1 H11 V2.5 H10 V7 L12.5 9.5 V10.5 H8.7 V15.5 H7.3 V10.5 H3.5 V9.5 L6 7 V2.5 H5 Z", R)]
g["puzzle"] = [p("M2 4 H5.5 C5 2.3 5.8 1 7 1 C8.2 1 9 2.3 8.5 4 H12 V7.5 C13.7 7 15 7.8 15 9 C15 10.2 13.7 11 12 10.5 V14 H8.5 C9 12.3 8.2 11 7 11 C5.8 11 5 12.3 5.5 14 H2 Z", G)]
g["sun"] = [circ(8, 8, 3.3, Y), p("M7.3 0.5 H8.7 V3 H7.3 Z M7.3 13 H8.7 V15.5 H7.3 Z M0.5 7.3 H3 V8.7 H0.5 Z M13 7.3 H15.5 V8.7 H13 Z M2.3 3.3 L3.3 2.3 L5 4 L4 5 Z M11 12 L12 11 L13.7 12.7 L12.7 13.7 Z M2.3 12.7 L4 11 L5 12 L3.3 13.7 Z M11 4 L12.7 2.3 L13.7 3.3 L12 5 Z", Y)]
g["coffee"] = [p("M1.5 5 H11.5 V10 A4 4 0 0 1 7.5 14 H5.5 A4 4 0 0 1 1.5 10 Z", O), p("M11.5 6 H13 A2 2 0 0 1 13 10 H11.3 V8.7 H13 A0.7 0.7 0 0 0 13 7.3 H11.5 Z", O), rect(0.5, 14.5, 12.5, 1, D)]
g["fingerprint"] = [p("M8 1.5 A6 6 0 0 1 14 7.5 V10 H12.6 V7.5 A4.6 4.6 0 0 0 3.4 7.5 V9 H2 V7.5 A6 6 0 0 1 8 1.5 Z M8 4.2 A3.3 3.3 0 0 1 11.3 7.5 V11.5 H9.9 V7.5 A1.9 1.9 0 0 0 6.1 7.5 V12.5 H4.7 V7.5 A3.3 3.3 0 0 1 8 4.2 Z M7.3 7 H8.7 V14.5 H7.3 Z", T)]
g["box"] = [p("M8 0.8 L15 4 V12 L8 15.2 L1 12 V4 Z M2.4 5.2 V11.1 L7.3 13.4 V7.5 Z M8.7 7.5 V13.4 L13.6 11.1 V5.2 Z M3 4 L8 6.3 L13 4 L8 1.9 Z", O, eo=True)]
g["important"] = [p("M8 1 A7 7 0 1 1 7.99 1 Z M7 3.5 H9 L8.6 9.5 H7.4 Z M7 10.8 H9 V12.6 H7 Z", R, eo=True)]
g["low"] = [p("M8 14.5 L13 8.5 H10 V1.5 H6 V8.5 H3 Z", B)]
g["expired"] = [p("M8 1 A7 7 0 1 1 7.99 1 Z M8 2.5 A5.5 5.5 0 1 0 8.01 2.5 Z", R, eo=True), p("M5.2 4.2 L8 7 L10.8 4.2 L11.8 5.2 L9 8 L11.8 10.8 L10.8 11.8 L8 9 L5.2 11.8 L4.2 10.8 L7 8 L4.2 5.2 Z", R)]
g["teamviewer"] = [p("M8 1 A7 7 0 1 1 7.99 1 Z M8 2.4 A5.6 5.6 0 1 0 8.01 2.4 Z", B, eo=True), p("M2.8 8 L6 5 V7 H10 V5 L13.2 8 L10 11 V9 H6 V11 Z", B)]
g["dots"] = [circ(3, 8, 1.6, N), circ(8, 8, 1.6, N), circ(13, 8, 1.6, N)]
g["template"] = [p(PAGE, D, eo=True), p("M5 6 H7 V7.2 H6.2 V8.8 H7 V10 H5 Z M11 6 H9 V7.2 H9.8 V8.8 H9 V10 H11 Z", B), rect(5, 11.3, 6, 1.2, D, 0.6)]
g["tan"] = [p("M2 1 H14 V15 H2 Z M3.3 2.3 V13.7 H12.7 V2.3 Z", D, eo=True), rect(4.5, 4, 1.5, 1.2, B), rect(7, 4, 4.5, 1.2, D, 0.6), rect(4.5, 7.2, 1.5, 1.2, B), rect(7, 7.2, 4.5, 1.2, D, 0.6), rect(4.5, 10.4, 1.5, 1.2, B), rect(7, 10.4, 4.5, 1.2, D, 0.6)]

import re
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "share", "icons", "ui")
DIM = {"doc-new": [0], "folder-new": [0], "folder-move": [0], "star-add": [0], "star-remove": [0], "gift": [0, 1],
       "paste": [0], "recent": [0]}
def recolour(part, colour, dim):
    part = re.sub(r"fill:#[0-9a-fA-F]+;", "fill:%s;" % colour, part)
    if dim:
        m = re.search(r"fill-opacity:([0-9.]+);", part)
        if m:
            part = part.replace(m.group(0), "fill-opacity:%.2f;" % (float(m.group(1)) * 0.45))
        else:
            part = part.replace('style="', 'style="fill-opacity:0.45;', 1)
            # keep "fill:" first so that it reads naturally
            part = re.sub(r'style="fill-opacity:0.45;(fill:#[0-9a-fA-F]+;)', r'style="\1fill-opacity:0.45;', part)
    return part
def write(path, parts):
    with open(path, "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">\n')
        for part in parts:
            f.write("  " + part + "\n")
        f.write("</svg>\n")
for name, parts in g.items():
    dims = DIM.get(name, [])
    write("%s/color/%s.svg" % (ROOT, name), parts)
    write("%s/color/%s-disabled.svg" % (ROOT, name), [recolour(x, "#a0a0a0", False) for x in parts])
    write("%s/mono/%s.svg" % (ROOT, name), [recolour(x, "#303030", i in dims) for i, x in enumerate(parts)])
    write("%s/mono/%s-disabled.svg" % (ROOT, name), [recolour(x, "#a0a0a0", i in dims) for i, x in enumerate(parts)])

# Header symbols: white, for the accent-coloured band of dialogs.
os.makedirs(ROOT + "/header", exist_ok=True)
for i, name in enumerate(["logo", "key", "gear"]):
    write("%s/header/header-%d.svg" % (ROOT, i), [recolour(x, "#ffffff", False) for x in g[name]])

# The WebDAV service presets: a server for the custom one, then clouds told
# apart by colour and initial.
os.makedirs(ROOT + "/services", exist_ok=True)
write(ROOT + "/services/service-0.svg", g["server"])
services = [("#1c449b", "G"), ("#ffd800", "W"), ("#e20074", "M"), ("#76b82a", "f"), ("#f07800", "H"),
            ("#fc3f1d", "Y"), ("#17bed0", "p"), ("#3b7dd8", "w")]
for i, (colour, letter) in enumerate(services, start=1):
    text_colour = "#1a1a1a" if colour == "#ffd800" else "#ffffff"
    write("%s/services/service-%d.svg" % (ROOT, i), [
        p("M4.5 14 A3.8 3.8 0 0 1 3.7 6.5 A4.7 4.7 0 0 1 12.5 5.8 A4.1 4.1 0 0 1 12.2 14 Z", colour),
        '<text x="8.2" y="12.6" text-anchor="middle" font-family="DejaVu Sans, sans-serif" font-weight="bold" '
        'font-size="7" style="fill:%s;">%s</text>' % (text_colour, letter)])
