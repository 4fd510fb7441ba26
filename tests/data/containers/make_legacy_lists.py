#!/usr/bin/env python3
"""Writes the server-list and template files of the previous program version
(component streams) that the container tests read. Run it in this folder."""
import struct


def short(text):
    b = text.encode("utf-8")
    return bytes([len(b)]) + b


def prop(name, value):
    return short(name) + value


def ident(text):
    return b"\x07" + short(text)


def string(text):  # 8-bit text
    b = text.encode("cp1252")
    return b"\x06" + bytes([len(b)]) + b


def lstring(text):
    b = text.encode("cp1252")
    return b"\x0c" + struct.pack("<I", len(b)) + b


def utf8(text):
    b = text.encode("utf-8")
    return b"\x14" + struct.pack("<I", len(b)) + b


def wstring(text):
    b = text.encode("utf-16-le")
    return b"\x12" + struct.pack("<I", len(b) // 2) + b


def int8(v):
    return b"\x02" + struct.pack("<b", v)


def int16(v):
    return b"\x03" + struct.pack("<h", v)


TRUE, FALSE = b"\x09", b"\x08"


def set_of(*members):
    return b"\x0b" + b"".join(short(m) for m in members) + b"\x00"


def root(class_name, prop_name, items):
    body = b"".join(items)
    return b"TPF0" + short(class_name) + short("") + short(prop_name) + b"\x0e" + body + b"\x00" + b"\x00\x00"


def item(*props, index=None):
    head = int8(index) if index is not None else b""
    return head + b"\x01" + b"".join(props) + b"\x00"


servers = root("TServerContainer", "Servers", [
    item(
        prop("ServerType", ident("stSFTP")),
        prop("Host", string("sftp://files.example.org/home")),
        prop("Port", string("2222")),
        prop("Path", string("/vault/")),
        prop("UserName", utf8("j\u00fcrgen")),
        prop("PrivateKey", lstring("/home/j/.ssh/" + "k" * 300)),
        prop("HostFingerprint", wstring("SHA256:q0Xv")),
        prop("Authentication", int8(2)),
        prop("SSLVersions", set_of("sslvTLSv1_2")),
        prop("ServiceID", int8(3)),
        # the password protected with the built-in string key: "s3cret"
        prop("Password", string("h7HnR9pKk2cAWY0znkUSLg==")),
    ),
    item(
        prop("ServerType", ident("stWebDAVs")),
        prop("Host", string("dav.example.net")),
        prop("Path", string("db")),
        prop("Passive", TRUE),
        prop("KeyPassword", string("plain phrase")),
        prop("SSLVersions", set_of()),
        prop("ServiceID", int16(300)),
        prop("Password", string("not base64!")),
        index=1,
    ),
])

templates = root("TGenTemplatesContainer", "GenTemplates", [
    item(
        prop("TemplateName", string("Strong")),
        prop("UseOnlyChars", FALSE),
        prop("UseOnlyText", wstring("")),
        prop("Lower", FALSE),
        prop("LowerPos", int8(40)),
        prop("AdditionalText", utf8("\u00e4\u00f6\u00fc")),
        prop("NoConsecutive", TRUE),
        prop("MaxLength", int8(24)),
        prop("Rounds", int16(1000)),
        prop("ExcludeChars", wstring("0O")),
    ),
    item(
        prop("TemplateName", string("PIN")),
        prop("UseOnlyChars", TRUE),
        prop("UseOnlyText", string("0123456789")),
        prop("MaxLength", int8(6)),
    ),
])

with open("legacy.srv", "wb") as f:
    f.write(servers)
with open("legacy.gen", "wb") as f:
    f.write(templates)
