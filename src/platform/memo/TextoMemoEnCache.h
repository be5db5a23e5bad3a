#pragma once
// The memo's text in memo form, kept between reads. Unchanged, it is handed out as it is (a
// shared string); after changes only the part between the still valid start and end of the
// kept text is read again from the document and put in place of the old one.
#include <QString>

#include <future>

class QTextDocument;

namespace vcl {

class TextoMemoEnCache {
public:
    explicit TextoMemoEnCache(const QTextDocument& documento) : documento_(documento) {}

    // Always what TextoMemo(documento) gives.
    QString Texto();
    // The document has just been given this text as a whole. In memo form it is kept as it
    // is; a large text in another form is converted on a worker thread meanwhile.
    void Poner(const QString& texto);
    // From the document's contentsChange: editor position and characters added there.
    void Cambio(int posicion, int agregados);

private:
    void Descartar();
    void Leer();
    void Reparar();

    const QTextDocument& documento_;
    QString texto_;
    std::future<QString> conversion_;  // when valid, texto_ is to be its result
    bool valido_ = false;              // texto_ was the document's text before the changes since
    bool cambiado_ = false;            // there were changes: prefijo_ and sufijo_ say how many
    qsizetype prefijo_ = 0;            // units at the start and at the end of texto_ are still
    qsizetype sufijo_ = 0;             // the same in the document
};

}  // namespace vcl
