#pragma once
// The main window TfVnPrincipal: a frameless window with the styled caption bar and the page
// control of the four sections (main page, options, rating, about).
//
// Its methods are spread over several files, one concern each:
//   VnPrincipalDiseno.cpp     the window definition: every control at its design place
//   VnPrincipal.cpp           creation (FormCreate), closing, resizing, the minimum size
//   VnPrincipalIdiomas.cpp    the language list, the flags and the list pages' creation
//   VnPrincipalTextos.cpp     CargarIdioma: the language texts on every control
//   VnPrincipalPaginas.cpp    page changes, transitions and the caption-bar buttons
//   VnPrincipalMensajes.cpp   the application-wide message hook and the exception handler
//   VnPrincipalEdicion.cpp    the edit menu, New, the memo handlers and the shared hint handlers
//   VnPrincipalValores.cpp    the labels of the volume dial and the rate and pitch sliders
//   VnPrincipalOpciones.cpp   the language chooser and the pending-options state
//   VnPrincipalAcercaDe.cpp   the about page: copyright line and the two web links
// Speech, voices, options and lists, rating, import and export add their own files.
#include <QPointer>
#include <QVector>
#include <QWidget>
#include <memory>

#include "platform/memo/TMemo.h"
#include "platform/speech/SpVoice.h"
#include "platform/transition/TseAnimation.h"
#include "platform/ui/Imagenes.h"
#include "platform/ui/TscAdvancedListBox.h"
#include "platform/ui/TscButton.h"
#include "platform/ui/TscCheckBox.h"
#include "platform/ui/TscGPComboBox.h"
#include "platform/ui/TscGPDial.h"
#include "platform/ui/TscGPEdit.h"
#include "platform/ui/TscGPMeter120.h"
#include "platform/ui/TscGPSlider.h"
#include "platform/ui/TscImage.h"
#include "platform/ui/TscLabel.h"
#include "platform/ui/TscPageControl.h"
#include "platform/ui/TscPanel.h"
#include "platform/ui/TscStyledForm.h"

class QAction;
class QFrame;
class QMenu;
class QTimer;

class TfVnPrincipal : public QWidget {
    Q_OBJECT
public:
    // Design size of the client area (below the caption bar) and the minimum outer size.
    static constexpr int AnchoCliente = 925;
    static constexpr int AltoCliente = 566;
    static constexpr int AnchoMinimo = 640;
    static constexpr int AltoMinimo = 600;

    // Builds the window definition, then runs FormCreate. A failure of the creation goes to
    // the exception handler, which ends the program (Terminando() is then true).
    explicit TfVnPrincipal(QWidget* parent = nullptr);
    ~TfVnPrincipal() override;

    // True once the exception handler has run: closing saves nothing and the program ends.
    bool Terminando() const { return NoProcesarCerrado; }

    // ---- Caption bar and pages ----
    ui::TscStyledForm* scsfVentana = nullptr;
    ui::TscPageControl* scpcSecciones = nullptr;
    ui::TscTabSheet* sctsPrincipal = nullptr;
    ui::TscTabSheet* sctsConfig = nullptr;
    ui::TscTabSheet* sctsValora = nullptr;
    ui::TscTabSheet* sctsAcercaDe = nullptr;

    // ---- Main page ----
    ui::TscButton* scbVoz = nullptr;
    ui::TscButton* scbHablar = nullptr;
    ui::TscButton* scbAnterior = nullptr;
    ui::TscButton* scbSiguiente = nullptr;
    ui::TscButton* scbDetener = nullptr;
    ui::TscButton* scbPausar = nullptr;
    ui::TscButton* scbGuardar = nullptr;
    QFrame* bvSepara = nullptr;
    ui::TscButton* scbNuevo = nullptr;
    ui::TscButton* scbImportar = nullptr;
    ui::TscLabel* lTexto = nullptr;
    ui::TscLabel* lTextoProceso = nullptr;
    ui::TscButton* scbTextoAyuda = nullptr;
    vcl::TMemo* mTexto = nullptr;
    vcl::TMemo* screTextoImpor = nullptr;  // hidden loader of the document import
    ui::TscLabel* lVolumen = nullptr;
    ui::TscGPDial* scgpdVolumen = nullptr;
    ui::TscLabel* sclVelocidad = nullptr;
    ui::TscLabel* sclTono = nullptr;
    ui::TscGPSlider* scgpsVelocidad = nullptr;
    ui::TscGPSlider* scgpsTono = nullptr;
    ui::TscLabel* lPotencia = nullptr;
    ui::TscGPMeter120* scgpmVolumen = nullptr;

    // ---- Options page ----
    ui::TscLabel* lConfig = nullptr;
    ui::TscButton* scbAceptar = nullptr;
    ui::TscButton* scbDeshacer = nullptr;
    ui::TscPageControl* scpcConfig = nullptr;
    ui::TscTabSheet* sctsConfigOpciones = nullptr;
    ui::TscTabSheet* sctsConfigMejoraTexto = nullptr;
    ui::TscLabel* lIdioma = nullptr;
    ui::TscGPComboBox* scgpcbIdioma = nullptr;
    ui::TscCheckBox* sccbActualiza = nullptr;
    ui::TscCheckBox* sccbCorreccion = nullptr;
    ui::TscCheckBox* sccbVoz = nullptr;
    ui::TscCheckBox* sccbDimensiones = nullptr;
    ui::TscPageControl* scpcConfigTexto = nullptr;
    // The designed list page 1; pages 2.. are made by CrearPestanaMejora and found by name.
    ui::TscTabSheet* sctsConfigTexto1 = nullptr;
    ui::TscLabel* lConfigTextoLista1 = nullptr;
    ui::TscAdvancedListBox* scalbConfigTexto1 = nullptr;
    ui::TscButton* scbConfigTextoCrear1 = nullptr;
    ui::TscButton* scbConfigTextoEliminar1 = nullptr;
    ui::TscLabel* lConfigTextoOriginal1 = nullptr;
    ui::TscGPEdit* scgpeConfigTextoOriginal1 = nullptr;
    ui::TscCheckBox* sccbConfigTextoMayMin1 = nullptr;
    ui::TscLabel* lConfigTextoNueva1 = nullptr;
    ui::TscGPEdit* scgpeConfigTextoNueva1 = nullptr;

    // ---- Rating page (the numbered controls are also found by name) ----
    ui::TscLabel* lValora = nullptr;
    ui::TscLabel* scgplValorGeneral = nullptr;
    ui::TscGroupBox* scgbValorGeneral = nullptr;
    ui::TscLabel* scgplValorUsuario = nullptr;
    ui::TscGroupBox* scgbValorUsuario = nullptr;
    ui::TscPanel* scpValorTapa1 = nullptr;
    ui::TscButton* scbOcultarValora = nullptr;
    ui::TscLabel* sclValorGeneralMsg = nullptr;
    ui::TscButton* scbValorReintentar = nullptr;
    ui::TscLabel* sclValorTitulo = nullptr;
    QVector<ui::TscImage*> sciEstrella;              // [0] unused; 1..5
    QVector<ui::TscPanel*> scpValorVotos;            // [0] unused; 1..5
    QVector<ui::TscImage*> iValorVotosBarraNIVEL;    // [0] unused; 1..5
    QVector<ui::TscLabel*> lValorVotosNombre;        // [0] unused; 1..5
    QVector<ui::TscLabel*> lValorVotos;              // [0] unused; 1..5
    ui::TscLabel* lValorVotosTotal = nullptr;
    ui::TscLabel* sclMiValorTitulo = nullptr;
    QVector<ui::TscImage*> sciMiEstrella;            // [0] unused; 1..5
    ui::TscLabel* sclMiValorMsg = nullptr;
    ui::TscButton* scbValorEnviar = nullptr;

    // ---- About page ----
    ui::TscLabel* lAcercaDe = nullptr;
    ui::TscImage* sciLogo = nullptr;
    ui::TscLabel* lPrograma = nullptr;
    ui::TscLabel* lVersion = nullptr;
    ui::TscLabel* lCpr = nullptr;
    ui::TscImage* sciWeb = nullptr;
    ui::TscLabel* sclWeb = nullptr;
    ui::TscImage* sciDonar = nullptr;
    ui::TscLabel* sclDonar = nullptr;
    ui::TscButton* scbOcultarAcercaDe = nullptr;

    // ---- Non-visual components ----
    ui::TseAnimation seaPageControl;
    QMenu* pmEdicion = nullptr;
    QAction* miEdicionDeshacer = nullptr;
    QAction* miEdicionCortar = nullptr;
    QAction* miEdicionCopiar = nullptr;
    QAction* miEdicionPegar = nullptr;
    QAction* miEdicionEliminar = nullptr;
    QAction* miEdicionSelTodo = nullptr;
    QAction* miEdicionSelDesdeInicio = nullptr;
    QAction* miEdicionSelHastaFin = nullptr;
    QMenu* pmVoz = nullptr;
    QAction* miVoz = nullptr;
    QTimer* tiVolumen = nullptr;
    ui::TImageList* olIconos16x16 = nullptr;
    ui::TImageList* ilIconos32x32 = nullptr;
    ui::TImageList* ilIdiomas = nullptr;
    ui::TImageList* scgpvilIconos20x14 = nullptr;
    ui::TImageList* ilIconosMejoraTexto = nullptr;
    ui::TImageList* scgpicImagenes = nullptr;

    // ---- Creation, closing, resizing ----
    void FormCreate();
    // Raises the silent abort when the close is cancelled.
    void FormClose();
    void FormResize();

    // ---- Language ----
    void CargarIdioma(const QString& codigo);
    void CrearPestanaMejora(int Indice);

    // ---- Pages and caption bar ----
    void scpcSeccionesChanging(ui::TscPageControl* Sender, bool& AllowChange);
    void scpcSeccionesChange(ui::TscPageControl* Sender);
    void scsfVentanaButtons1Click();
    void scsfVentanaButtons2Click();
    void scsfVentanaButtons3Click();
    void scsfVentanaButtons4Click();
    void scsfVentanaButtons5Click();
    void scsfVentanaButtons6Click();
    void scbOcultarValoraClick();

    // ---- Application-wide handlers ----
    // The exception handler: log line, error box, NoProcesarCerrado, end of the program.
    void aeEventosException(const QString& mensaje);
    // Dropped files (already taken from the drop): too many, incompatible, or imported.
    void ArchivosSoltados(const QStringList& rutas);

    // ---- Editing ----
    void pmEdicionPopup();
    void miEdicionDeshacerClick();
    void miEdicionCortarClick();
    void miEdicionCopiarClick();
    void miEdicionPegarClick();
    void miEdicionEliminarClick();
    void miEdicionSelTodoClick();
    void miEdicionSelDesdeInicioClick(QAction* Sender);
    void scbNuevoClick();
    void mTextoChange();
    void mTextoEnter();
    void scbNuevoMouseDown(QWidget* Sender, Qt::MouseButton Button);
    void scbNuevoMouseEnter(QWidget* Sender);

    // ---- Voice value labels ----
    void scgpdVolumenChange();
    void scgpsVelocidadChange();
    void scgpsTonoChange();

    // ---- Options page (pending state and language) ----
    void scgpcbIdiomaChange();
    void scgpcbIdiomaDropDown();
    void scgpcbIdiomaMouseEnter();
    void ConfigModificada();
    void ConfigSinCambios();
    void PreguntarGuardarConfig();
    void scbAceptarClick(QObject* Sender);

    // ---- About page ----
    void sclWebClick();
    void sclDonarClick();
    void sclWebMouseEnter(ui::TscLabel* Sender);
    void sclWebMouseLeave(ui::TscLabel* Sender);

    // ==== Speaking, voices, value controls, markup demonstration ====
    // (declarations of that work go below this line)

    // The speech engine's voice, made with the window; its events come to the handlers below.
    platform::SpVoice* spvVoz = nullptr;

    // Speaking (the speech buttons) and the engine's events.
    void scbHablarClick();
    void scbDetenerClick();
    void scbPausarClick();
    void scbSiguienteClick();
    void scbAnteriorClick();
    void spvVozWord(int StreamNumber, const QVariant& StreamPosition, int CharacterPosition, int Length);
    void spvVozAudioLevel(int StreamNumber, const QVariant& StreamPosition, int AudioLevel);
    // Also called by HablaRehusada (stream 0, empty position).
    void spvVozEndStream(int StreamNumber, const QVariant& StreamPosition);
    // The engine refused the text (broken speech tags) or could not take it: the stream ends
    // and the warning says why, with the fault's memo position when there is one.
    void HablaRehusada();
    void tiVolumenTimer();

    // Voices: the menu built at creation (steps 15 to 19 of FormCreate, Config open), the
    // choice of a voice, and the voice button's hint and caption in the current language
    // (the hint also tells when no sound output exists; the caption says when no voice does).
    void CrearMenuVoces();
    void miVozClick(QAction* Sender);
    void TextosVoz();

    // The volume dial and the rate and pitch sliders: highlighting and the test sound.
    void scgpdVolumenEnter();
    void scgpdVolumenExit();
    void scgpdVolumenMouseDown();
    void scgpdVolumenMouseMove(QPoint Posicion);
    void scgpdVolumenMouseUp();
    void scgpsVelocidadEnter(QWidget* Sender);
    void scgpsVelocidadExit(QWidget* Sender);
    void scgpsVelocidadMouseLeave(QWidget* Sender);
    // "left,right" in wave-out units 0..65535: the volume of the test sound.
    static void FijarVolumenOnda(const QString& Volumen);

    // The speech-markup demonstration (help button of the memo).
    void scbTextoAyudaClick();

    // WAV export of the memo's whole text (Export button). A file that cannot be written is
    // reported in a warning; the voice speaks to the device again and an existing file stays.
    void scbGuardarClick();

    // ---- end of speaking ----

    // ==== Options page, list editor, pending changes, text improvement ====
    // (declarations of that work go below this line)

    // The controls of one replacement-list page, found by name from any control on it.
    struct tControlesPestana {
        int Numero = 0;                              // page index + 1
        ui::TscTabSheet* Pestana = nullptr;
        ui::TscLabel* Etiqueta = nullptr;            // lConfigTextoLista + n
        ui::TscAdvancedListBox* Lista = nullptr;     // scalbConfigTexto + n
        int Elemento = -1;                           // the selected entry; -1 while the list is empty
        ui::TscButton* BotonEliminar = nullptr;      // scbConfigTextoEliminar + n
        ui::TscGPEdit* Original = nullptr;           // scgpeConfigTextoOriginal + n
        ui::TscGPEdit* Nueva = nullptr;              // scgpeConfigTextoNueva + n
        ui::TscCheckBox* MayMin = nullptr;           // sccbConfigTextoMayMin + n
    };

    // Loads the four option boxes from Config.ini, seeds the user lists and loads every list
    // page whose Tag is 1.
    void CargarConfig();
    // Writes Loc and the four boxes, then the list files of every page whose Tag is 1. A list
    // that cannot be written is reported; its page stays pending and the silent abort follows.
    void GuardarConfig();
    void sccbActualizaClick(QObject* Sender);

    // The list editor, shared by every list page.
    void ControlesPestana(QWidget* Control, tControlesPestana& C);
    void MostrarCamposMejora(int Numero, bool Mostrar);
    int BuscarEntrada(ui::TscAdvancedListBox* Lista, const QString& Texto) const;
    void scalbConfigTexto1ItemClick(QObject* Sender);
    void scalbConfigTexto1MouseUp(QWidget* Sender, Qt::MouseButton Button, QPoint Posicion);
    void scbConfigTextoCrear1Click(QObject* Sender);
    void scbConfigTextoEliminar1Click(QObject* Sender);
    void sccbConfigTextoMayMin1Click(QObject* Sender);
    // Binds the shared handlers to the controls of list page n.
    void ConectarPestanaMejora(int n);

    // Text improvement, step 4 of Speak: with the option ticked, the voice language's list
    // present and the memo changed since the last run, replaces every entry of the list in
    // the memo as a whole word, keeping InicioSeleccion / LongitudSeleccion on the same words
    // and putting that selection back on the memo. Leaves TextoMejorado as the memo's text.
    void MejorarTexto();

    // ---- end of options ----

    // ==== Rating and about pages ====
    // (declarations of that work go below this line)
    // Start-up steps of the rating page: start positions, the recorded rating, the user's stars.
    void IniciarValoracion();
    // Puts the statistics' title, stars, bars and total label at their start positions.
    void PosicionarValoraciones();
    // Shows N on the user's stars and in their title.
    void MostrarMiValoracion(int N);
    // Fetches the users' ratings and lets the statistics slide in.
    void scbValorReintentarClick(QObject* Sender);
    // Asks, sends the user's rating, records it and fetches the statistics again.
    void scbValorEnviarClick();
    // The user's stars (Sender: one of sciMiEstrella1..5); nothing happens while they are locked.
    void sciMiEstrella1Click(QWidget* Sender);
    void sciMiEstrella1MouseEnter(QWidget* Sender);
    void sciMiEstrella1MouseLeave(QWidget* Sender);

    // ---- end of rating ----

    // ==== Document import and WAV export ====
    // (declarations of that work go below this line)
    // The Import button: the file dialog, its size and folder in the settings, the import.
    void scbImportarClick();

    // ---- end of import ----

    // A control of the window by its name (FindComponent), or null.
    template <class T = QObject>
    T* Componente(const QString& nombre) const {
        return findChild<T*>(nombre);
    }

protected:
    void closeEvent(QCloseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Disenar();
    void DisenarPrincipal();
    void DisenarConfig();
    void DisenarPaginaLista1();
    void DisenarValora();
    void DisenarAcercaDe();
    void DisenarMenus();
    void ConectarEventos();
    void CargarListaIdiomas();
    void ColocarCliente();
    void EscribirCopyright();
    bool MensajeGanchoEdicion(QObject* objeto, QEvent* evento);
    bool MensajeGanchoTitulo(QObject* objeto, QEvent* evento);
    bool MensajeGanchoArrastre(QObject* objeto, QEvent* evento);

    // ==== Private state of speaking ====
    // Makes the voice, gives the voice button its menu and binds the handlers above.
    void ConectarHabla();
    // The speech-markup text of the export: relative rate and pitch tags around the memo.
    QString MarcadoExportar() const;
    // The context of every connection ConectarHabla makes: it goes with the window's own
    // part, so events that the closing window's children raise reach none of these handlers.
    QObject contextoHabla_;

    // ---- end ----

    // ==== Private state of options ====
    // Accept's check of every list page; shows the first failing entry, warns and aborts.
    void ValidarListas();

    // ---- end ----

    // ==== Private state of rating ====
    void ConectarValoracion();
    // A statistics control of the rating page by name (for the start positions and animations).
    QObject* ControlValoracion(const QString& nombre) const;
    int miValoracionMostrada_ = 0;  // the value the user's stars show now

    // ---- end ----

    // ==== Private state of import and export ====

    // ---- end ----

    bool NoProcesarCerrado = false;
    bool creado_ = false;
    QSize disenoPaginaLista_;  // design size of a replacement-list page
};

extern TfVnPrincipal* fVnPrincipal;
