#pragma once
// The file browser dialog in which document import and WAV export choose their file, and
// DialogoArchivo, the one routine that opens it.
#include <QDialog>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include "platform/ui/TscGPEdit.h"

class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;

namespace explorador {
class TComboCarpetas;
class TComboFiltro;
class TListaArchivos;
class TMenuVistas;
class TReproductor;
}  // namespace explorador

namespace ui {
class TImageList;
class TscStyledForm;
}  // namespace ui

// The outcome of the dialog.
struct tExploradorResultado {
    int Resultado = 2;   // 1 = a name was confirmed; 2 = Cancel, Esc or the close button
    QString Archivo;     // folder shown + "/" + the name field's text, whatever the result
    int Formato = -1;    // index 0..17 of the WAV-format box; -1 when none is selected
    int Ancho = 0;       // the dialog's outer size when it closed
    int Alto = 0;
};

class TfDlgExplorador : public QDialog {
    Q_OBJECT
public:
    explicit TfDlgExplorador(QWidget* propietario = nullptr);
    ~TfDlgExplorador() override;

    // ---- Components (the design's names; objectNames are the same) ----
    ui::TscStyledForm* scsfVentana;              // caption bar: caption and the close button
    QWidget* pnCliente;                          // the client area below the caption strip
    QWidget* scpHerramientas;                    // tool bar
    explorador::TComboCarpetas* scscbCarpetas;   // folder chooser
    QToolButton* scbAtras;
    QToolButton* scbArriba;
    QToolButton* scbVista;
    QToolButton* scbPlay;
    QToolButton* scbStop;
    explorador::TListaArchivos* scslvListaArchivos;
    QLabel* sclArchivo;
    ui::TscEdit* sceArchivo;
    QLabel* sclArchivoTipo;
    explorador::TComboFiltro* scfcbArchivoTipo;
    QLabel* sclFormato;
    QComboBox* sccbArchivoFormato;
    QPushButton* scbOK;
    QPushButton* scbCancelar;
    explorador::TReproductor* mpSonidos;
    explorador::TMenuVistas* scGalleryMenu1;

    // The design's client size; the window adds the caption bar and an 8-pixel frame.
    static constexpr int AnchoCliente = 584;
    static constexpr int AltoCliente = 411;
    static constexpr int AltoTitulo = 32;  // the caption bar's height
    static constexpr int Borde = 8;
    // The caption bar's one button.
    static constexpr int BotonCerrar = 0;

    // The name field's context menu: the main window's edit menu (not owned). Before it opens,
    // its dynamic property "PopupComponent" is set to the name field.
    void SetEditMenu(QMenu* menu);
    // Shows the WAV-format row with an index selected (outside 0..17: none selected).
    void MostrarFilaFormato(int formato);
    // Sets the caption strip's text (and the window title).
    void SetCaption(const QString& texto);
    QString Caption() const;
    // The folders recorded for Back, oldest first.
    const QStringList& HistoriaCarpetas() const { return Historia; }

    // ---- Handlers ----
    void FormCreate();
    void FormActivate();
    void FormClose();
    void scbAtrasClick();
    void scbArribaClick();
    void scbVistaClick();
    void scbOKClick();
    void scbPlayClick();
    void scbStopClick();
    void scslvListaArchivosChange();
    void scslvListaArchivosDblClick();
    void scslvListaArchivosMouseUp();
    void scslvListaArchivosKeyPress(int caracter);
    void scslvListaArchivosPathChanged();
    void sceArchivoKeyPress();
    void scfcbArchivoTipoChange();
    void scGalleryMenu1ItemClick(int indice);
    void mpSonidosNotify();

    void done(int resultado) override;
    void reject() override;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    enum { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
    struct tAncla {
        QWidget* Control;
        QRect Diseno;  // place in a client area of the design's size
        int Anclas;
    };
    void Anclar(QWidget* control, const QRect& diseno, int anclas);
    tAncla* AnclaDe(QWidget* control);
    void Colocar();
    void AjustarEtiquetas();

    QList<tAncla> anclas_;
    ui::TImageList* iconos_;
    QMenu* pmEdicion_ = nullptr;
    QStringList Historia;
    bool DetenerHistoria = false;
    bool cerrado_ = false;
};

// The dialog while DialogoArchivo shows it; null otherwise.
extern TfDlgExplorador* fDlgExplorador;

// Opens the dialog modally and returns its outcome. Modo "ABRIR" asks for an existing file,
// anything else for a name to save under; Filtro is "description|mask|description|mask..."; the
// start folder is used when it exists; FormatoWav -1 hides the format row; Reproducir false
// hides Play and Stop; the dialog is centred over Dueno. pmEdicion is the main window's edit
// menu for the name field (none: the field's standard menu).
tExploradorResultado DialogoArchivo(const QString& Modo, const QString& Archivo, const QString& Filtro,
                                    const QString& Carpeta, int Ancho, int Alto, int FormatoWav, bool Reproducir,
                                    QWidget* Dueno, QMenu* pmEdicion = nullptr);
