// Office Open XML word-processor packages read natively.
#include "documents/ZipPrueba.h"
#include "platform/documents/DocumentoOOXML.h"
#include "platform/documents/PaqueteZip.h"
#include "platform/documents/TextoWordML.h"

#include <gtest/gtest.h>

using platform::LeerDocumentoOOXML;
using prueba::PaqueteDocx;

namespace {

QString Fixture(const char* nombre) {
    return QStringLiteral(PARLOMIR_FIXTURES "/documents/") + QString::fromLatin1(nombre);
}

const QString kCuerpoMuestra = QStringLiteral(
    "Canción de año nuevo: ñandú, pingüino, Ærø.\r\n"
    "Antes\tdespués del tabulador.\r\n"
    "Primera línea\r\nsegunda línea del mismo párrafo.\r\n"
    "Título: Informe anual.\r\n"
    "Celda A1\tCelda B1\r\n"
    "Celda A2\tCelda B2\r\n"
    "Ancla final.\r\n"
    "Texto de la caja\r\n");

}  // namespace

TEST(DocumentoOOXML, DocxMadeByAWordProcessor) {
    // Paragraphs, tab, line break, the field's result (not " TITLE "), table rows, the text
    // box after its anchoring paragraph (once, not also from its fallback), no header.
    EXPECT_EQ(LeerDocumentoOOXML(Fixture("muestra.docx")), kCuerpoMuestra + QStringLiteral("Último párrafo."));
}

TEST(DocumentoOOXML, DocmWithMacroContentType) {
    EXPECT_EQ(LeerDocumentoOOXML(Fixture("macros.docm")), kCuerpoMuestra + QStringLiteral("Documento con macros."));
}

TEST(DocumentoOOXML, BodyElements) {
    struct Caso { const char* cuerpo; QString esperado; };
    const Caso casos[] = {
        {"", QString()},
        {"<w:p/><w:p/>", QStringLiteral("\r\n")},
        {"<w:p><w:r><w:t>a</w:t><w:t xml:space=\"preserve\"> </w:t><w:t>b</w:t></w:r></w:p>", QStringLiteral("a b")},
        {"<w:p><w:r><w:t>a</w:t><w:cr/><w:t>b</w:t><w:br w:type=\"page\"/><w:t>c</w:t></w:r></w:p>", QStringLiteral("a\r\nb\r\nc")},
        {"<w:p><w:r><w:t>x&amp;y&#233;</w:t><w:noBreakHyphen/><w:softHyphen/><w:ptab/>z</w:r></w:p>", QStringLiteral("x&yé-\t")},
        // Properties hold tabs of their own (tab stops) that are not text.
        {"<w:p><w:pPr><w:tabs><w:tab w:val=\"left\" w:pos=\"720\"/></w:tabs></w:pPr><w:r><w:t>t</w:t></w:r></w:p>", QStringLiteral("t")},
        // Simple field: its content is the result. Nested complex fields: only the results.
        {"<w:p><w:fldSimple w:instr=\"PAGE\"><w:r><w:t>3</w:t></w:r></w:fldSimple></w:p>", QStringLiteral("3")},
        {"<w:p><w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText>IF </w:instrText></w:r>"
         "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:t>inner-code</w:t></w:r>"
         "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:t>inner</w:t></w:r>"
         "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r><w:r><w:fldChar w:fldCharType=\"separate\"/></w:r>"
         "<w:r><w:t>shown</w:t></w:r><w:r><w:fldChar w:fldCharType=\"end\"/></w:r><w:r><w:t>!</w:t></w:r></w:p>",
         QStringLiteral("shown!")},
        // Revisions: insertions count, deletions do not.
        {"<w:p><w:ins><w:r><w:t>new</w:t></w:r></w:ins><w:del><w:r><w:delText>old</w:delText><w:tab/></w:r></w:del></w:p>", QStringLiteral("new")},
        // Hyperlinks and content controls are walked through.
        {"<w:p><w:hyperlink><w:r><w:t>link</w:t></w:r></w:hyperlink><w:sdt><w:sdtPr><w:alias w:val=\"x\"/></w:sdtPr>"
         "<w:sdtContent><w:r><w:t>ctl</w:t></w:r></w:sdtContent></w:sdt></w:p>", QStringLiteral("linkctl")},
        // A cell of two paragraphs and a line break stays on its row's line.
        {"<w:tbl><w:tr><w:tc><w:p><w:r><w:t>a</w:t></w:r></w:p><w:p><w:r><w:t>b</w:t><w:br/><w:t>c</w:t></w:r></w:p></w:tc>"
         "<w:tc><w:p/></w:tc><w:tc><w:p><w:r><w:t>d</w:t></w:r></w:p></w:tc></w:tr></w:tbl><w:p><w:r><w:t>after</w:t></w:r></w:p>",
         QStringLiteral("a b c\t\td\r\nafter")},
        // Only one alternative of alternate content is read.
        {"<w:p><w:r><mc:AlternateContent><mc:Choice Requires=\"wps\"><w:t>choice</w:t></mc:Choice>"
         "<mc:Fallback><w:t>fallback</w:t></mc:Fallback></mc:AlternateContent></w:r></w:p>", QStringLiteral("choice")},
        // Text boxes inside text boxes come after their own anchors.
        {"<w:p><w:r><w:t>A</w:t><w:pict><w:txbxContent><w:p><w:r><w:t>B</w:t><w:pict><w:txbxContent><w:p><w:r><w:t>C</w:t>"
         "</w:r></w:p></w:txbxContent></w:pict><w:t>b</w:t></w:r></w:p></w:txbxContent></w:pict><w:t>a</w:t></w:r></w:p><w:p><w:r><w:t>D</w:t></w:r></w:p>",
         QStringLiteral("Aa\r\nBb\r\nC\r\nD")},
    };
    for (const Caso& c : casos) EXPECT_EQ(LeerDocumentoOOXML(PaqueteDocx(c.cuerpo)), c.esperado) << c.cuerpo;
}

TEST(DocumentoOOXML, OtherPrefixesAndPartNames) {
    // The prefix is whatever the document binds to the namespace, and the main part is the
    // one the relationships name.
    prueba::ZipPrueba zip;
    zip.Anadir("_rels/.rels",
               "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
               "<Relationship Id=\"r\" Type=\"http://purl.oclc.org/ooxml/officeDocument/relationships/officeDocument\" Target=\"/doc/main%20part.xml\"/></Relationships>");
    zip.Anadir("doc/main part.xml",
               "<document xmlns=\"http://purl.oclc.org/ooxml/wordprocessingml/main\"><body><p><r><t>strict</t></r></p></body></document>",
               false);
    EXPECT_EQ(LeerDocumentoOOXML(zip.Bytes()), QStringLiteral("strict"));
}

TEST(DocumentoOOXML, DamagedPackagesRaise) {
    QByteArray basura(3000, 'x');
    basura.prepend("PK\x03\x04");
    prueba::ZipPrueba sinDocumento;
    sinDocumento.Anadir("mimetype", "application/vnd.oasis.opendocument.text", false);
    prueba::ZipPrueba hojaDeCalculo;
    hojaDeCalculo.Anadir("word/document.xml", "<x:workbook xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"/>");
    QByteArray crcMalo = PaqueteDocx("<w:p><w:r><w:t>hola</w:t></w:r></w:p>");
    crcMalo[crcMalo.indexOf("word/document.xml") - 16] ^= 0x55;  // the CRC in the local header...
    const int central = crcMalo.lastIndexOf("word/document.xml");
    crcMalo[central - 30] ^= 0x55;                                 // ...and in the central directory

    EXPECT_THROW(LeerDocumentoOOXML(Fixture("truncado.docx")), vcl::Exception);
    EXPECT_THROW(LeerDocumentoOOXML(basura), vcl::Exception);
    EXPECT_THROW(LeerDocumentoOOXML(PaqueteDocx("<w:p>sin cerrar")), vcl::Exception);
    EXPECT_THROW(LeerDocumentoOOXML(hojaDeCalculo.Bytes()), vcl::Exception);
    EXPECT_THROW(LeerDocumentoOOXML(crcMalo), vcl::Exception);
    EXPECT_THROW(LeerDocumentoOOXML(sinDocumento.Bytes()), platform::ENoEsOOXML);
    EXPECT_THROW(LeerDocumentoOOXML(Fixture("no-existe.docx")), vcl::Exception);
}

TEST(DocumentoOOXML, HostilePackagesAreRefusedWithinBounds) {
    // A part that inflates beyond the limit, declared honestly or with a small lying size,
    // and a stored part that is simply too large.
    const QByteArray ceros(platform::PaqueteZip::kTamanoMaximo + 1024, '\0');
    struct Caso { bool comprimir; qint64 declarado; };
    for (const Caso c : {Caso{true, -1}, Caso{true, 100}, Caso{false, -1}}) {
        prueba::ZipPrueba bomba;
        bomba.Anadir("word/document.xml", ceros, c.comprimir, c.declarado);
        EXPECT_THROW(LeerDocumentoOOXML(bomba.Bytes()), vcl::Exception) << c.comprimir << " " << c.declarado;
    }
    // Entities of a document type are never expanded.
    const QByteArray risas =
        "<?xml version=\"1.0\"?><!DOCTYPE w:document [<!ENTITY a \"hahahahahahahahahaha\">"
        "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
        "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\"><!ENTITY e SYSTEM \"file:///etc/passwd\">]>";
    EXPECT_EQ(LeerDocumentoOOXML(PaqueteDocx("<w:p><w:r><w:t>&d;&e;</w:t></w:r></w:p>", risas)), QStringLiteral("&d;&e;"));
    // A part of countless tiny elements is refused before the parser builds them.
    EXPECT_THROW(platform::TextoWordML(QByteArray(6'000'001, '<')), vcl::Exception);
    // Very deep nesting is walked without recursion.
    const int n = 200000;
    QByteArray profundo = "<w:p><w:r><w:t>x</w:t>";
    for (int i = 0; i < n; ++i) profundo += "<w:hyperlink>";
    profundo += "<w:t>y</w:t>";
    for (int i = 0; i < n; ++i) profundo += "</w:hyperlink>";
    profundo += "</w:r></w:p>";
    EXPECT_EQ(LeerDocumentoOOXML(PaqueteDocx(profundo)), QStringLiteral("xy"));
}
