#!/usr/bin/env python3
"""Writes the fuzz targets' seed answers from the stand-in service's sample bank.

    python3 tests/fuzz/corpus/make_corpus.py

Each folder here holds the seeds of one target (corpus/<Reader>/ for fuzz_<Reader>). Answers that
carry a status and headers are written as the status line, "Name: value" lines, an empty line and
the body. Run it again after the bank changes; the files are small and committed.
"""
import json
import struct
import zlib
from pathlib import Path

here = Path(__file__).resolve().parent
data = here.parents[2] / "tools" / "sample-service" / "data"
bank = json.loads((data / "bank.json").read_text(encoding="utf-8"))


def write(folder, name, content):
    path = here / folder / name
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(content if isinstance(content, bytes) else content.encode("utf-8"))


def answer(status, headers, body):
    lines = [str(status)] + [f"{n}: {v}" for n, v in headers] + ["", body]
    return "\n".join(lines)


def compact(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":"))


# The sign-in answer.
write("SignInAnswer", "accepted", answer(200, [("Content-Type", "application/json")], compact({"resultado": "a1b2c3"})))
write("SignInAnswer", "accepted-number", answer(200, [], compact({"resultado": 123456789012})))
write("SignInAnswer", "refused", answer(401, [("Www-Authenticate", 'Basic realm="kovda"')], ""))
write("SignInAnswer", "refused-upper-with-token", answer(200, [("WWW-AUTHENTICATE", "Basic")], compact({"resultado": "t"})))
write("SignInAnswer", "no-resultado", answer(200, [], compact({"resultados": "x"})))
write("SignInAnswer", "server-error", answer(500, [], "Internal error"))

# The question-id list, with and without a "Mensaje".
ids = [q["id"] for q in bank["questions"]]
write("QuestionIdList", "ten", answer(200, [("Content-Type", "application/json")], compact(ids[:10])))
write("QuestionIdList", "fewer-with-message", answer(200, [("Mensaje", "Only 3 of the 10 questions asked for match your settings.")], compact(ids[3:6])))
write("QuestionIdList", "empty-with-message", answer(200, [("mensaje", "No question matches your settings.")], "[]"))
write("QuestionIdList", "not-array", answer(200, [], compact({"ids": ids[:3]})))
write("QuestionIdList", "texts-and-fractions", answer(200, [], '["101", 102.5, 1e400, null, true]'))

# The question content: first byte picks the slot asked for (see fuzz_QuestionContent.cpp).
for slot, question in enumerate(q for q in bank["questions"] if q["id"] in (101, 102, 109, 110)):
    shown = {k: v for k, v in question.items() if k != "dificultad"}
    write("QuestionContent", f"question-{question['id']}", chr(ord("0") + slot % 3) + compact(shown))
write("QuestionContent", "wrong-shapes", "1" + compact({"id": "x", "opcion1": None, "opcion2": [1], "opcion3": {}, "numero": "12", "correcta": 1e308}))
write("QuestionContent", "array", "2[]")

# The subject list.
subjects = [{"Asignatura": s["name"], "Abreviatura": s["code"],
             "Preguntas": sum(q["asignatura"] == s["code"] for q in bank["questions"])} for s in bank["subjects"]]
write("SubjectList", "all", compact(subjects))
write("SubjectList", "mixed", compact([subjects[0], 3, None, {"Asignatura": 1, "Preguntas": "many"}]))

# Header fields, one per line.
write("ResponseHeaders", "message", "Content-Type: application/json\nMensaje: Only 3 of the 10 questions asked for match your settings.\n")
write("ResponseHeaders", "refusal-cases", "www-authenticate: Basic\nWWW-Authenticate: Basic realm=\"kovda\"\nMENSAJE:\n")
write("ResponseHeaders", "latin1-message", "Mensaje: S\xf3lo hay tres preguntas\n".encode("latin-1"))
write("ResponseHeaders", "utf8-message", "Mensaje: Sólo hay tres preguntas — ñ\n")


# Pictures: the sample bank's drawings and a few tiny PNGs (whole, grey, paletted and cut short).
def png(width, height, colour_type, bit_depth, rows, palette=None):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    out = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, bit_depth, colour_type, 0, 0, 0))
    if palette:
        out += chunk(b"PLTE", palette)
    out += chunk(b"IDAT", zlib.compress(b"".join(b"\0" + row for row in rows)))
    return out + chunk(b"IEND", b"")


for svg in sorted((data / "pictures").glob("*.svg")):
    write("PictureDecoding", svg.name, svg.read_bytes())
rgb = png(4, 4, 2, 8, [bytes(c for x in range(4) for c in (x * 60, y * 60, 128)) for y in range(4)])
write("PictureDecoding", "rgb-4x4.png", rgb)
write("PictureDecoding", "grey-1x1.png", png(1, 1, 0, 8, [b"\x80"]))
write("PictureDecoding", "palette-2x2.png", png(2, 2, 3, 8, [b"\x00\x01", b"\x01\x00"], palette=b"\xff\x00\x00\x00\x00\xff"))
write("PictureDecoding", "truncated.png", rgb[: len(rgb) // 2])

# Comments on their way into the comment pop-up: the bank's that hold references, and the odd ones.
with_references = [q["comentario"] for q in bank["questions"] if "&" in q.get("comentario", "")]
for number, comment in enumerate(with_references[:8]):
    write("CommentEntities", f"bank-{number}", comment)
write("CommentEntities", "unknown", "&bogus; &Eacute &EACUTE; &#233; &#x00e9; <b>&eacute;</b>")
write("CommentEntities", "unterminated", "caf&eacute tiene &aacute&ntilde &")
write("CommentEntities", "nested", "&amp;eacute; &&eacute;; &e&aacute;cute; &amp;amp;lt; &l&lt;t;")
write("CommentEntities", "markup", "<p>a &lt;b&gt; b</p><br/><i>&ldquo;x&rdquo;</i> &nbsp;&nbsp;&deg;")
