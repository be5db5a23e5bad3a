#pragma once
// The program's entry: the start-up sequence, the message loop and the order of ending.
#include <QString>

// Start-up state kept by the program module.
extern bool ComprobarActualizacion;     // the update check is to run
extern QString UltimaComprobacion;      // "CheckUpdateLast" as read
extern QString VersionDisponible;       // the update reply body
extern QString MensajeActualizacion;    // text of the new-version message

// The stored display name, scrambled.
QString NombreProgramaCifrado();

namespace vcl {
class TAplicacion;
}

// Start-up steps 4 to 7: the look, the display name, the application title and the hint
// pause. Window titles stay exactly as the program sets them.
void PrepararAplicacion(vcl::TAplicacion& app);

int ProgramaPrincipal(int argc, char** argv);
