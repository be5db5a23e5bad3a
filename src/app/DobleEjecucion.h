#pragma once
// Marks the program as running: the named program mutex, made before start-up.
void InicializarDobleEjecucion();
