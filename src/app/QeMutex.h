#pragma once
// The single-instance guard.

// Returns only when no other copy runs under the application title; otherwise the running
// copy is restored (when `Restaurar`) and brought to the front, and this process ends with code 0.
void ComprobarInstancia(bool Restaurar);
