#pragma once
// Fixed texts the program keeps scrambled (every code unit complemented); each routine
// gives the scrambled form, to be turned back with CifrarTexto where it is used.
#include <QString>

QString DescargaInicioCifrado();
QString DescargaFinCifrado();
QString TitularCopyrightCifrado();
QString TituloEnlaceWebCifrado();
QString WebInicioCifrado();
QString WebFinCifrado();
QString DonativoInicioCifrado();
QString DonativoFinCifrado();
QString ServidorWebCifrado();
