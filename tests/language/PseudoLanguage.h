// A generated language for the layout tests: every text about 40 % longer, its letters accented
// and bracketed at both ends ("[Ťéŕmíñåţé Ñéíţĥéŕ ~~~~]"), so that a clipped or overlapping text
// shows, and an English text left untranslated stands out. Rich-text control words, placeholders
// (%1) and hotkey marks (&) are kept. Nothing of it is shipped.
#pragma once

#include <QString>
#include <QTranslator>

#include <algorithm>
#include <string>

inline QString PseudoText(const QString& source)
{
    static const QString plain = "aceinorstuyzACEINORSTUYZdghlDGHL";
    static const QString accented = QString::fromUtf8("åçéíñöŕšţûýžÅÇÉÍÑÖŔŠŤÛÝŽďĝĥĺĎĜĤĹ");
    QString out = "[";
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source[i];
        if (c == '\\' && i + 1 < source.size()) {
            // A control word with its number and the space that ends it, or an escaped character.
            qsizetype end = i + 1;
            if (source[end].isLetter()) {
                while (end < source.size() && source[end].isLetter())
                    ++end;
                while (end < source.size() && (source[end].isDigit() || source[end] == '-'))
                    ++end;
                if (end < source.size() && source[end] == ' ')
                    ++end;
            } else {
                end += source[end] == '\'' ? 3 : 1;
            }
            end = std::min(end, source.size());
            out += source.mid(i, end - i);
            i = end - 1;
            continue;
        }
        if (c == '%' && i + 1 < source.size() && source[i + 1].isDigit()) {
            out += source.mid(i, 2);
            ++i;
            continue;
        }
        const qsizetype at = plain.indexOf(c);
        out += at >= 0 ? accented[at] : c;
    }
    const qsizetype padding = std::max<qsizetype>(1, source.size() * 4 / 10 - 3);
    return out + " " + QString(padding, '~') + "]";
}

inline std::string PseudoText(const std::string& source)
{
    return PseudoText(QString::fromStdString(source)).toStdString();
}

class TPseudoTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        const QString source = QString::fromUtf8(sourceText);
        return source.isEmpty() ? QString() : PseudoText(source);
    }
};
