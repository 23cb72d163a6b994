// The built-in star catalogue: J2000.0 mean places to whole seconds.
//
// Rows 1..57 are the navigational stars in alphabetical order, row 58 Polaris,
// rows 59..290 the further stars down to about magnitude 3.5 in order of right
// ascension. Rows 59..290 come from the Yale Bright Star Catalogue, 5th revised
// edition, J2000.0 columns (RA rounded half up to whole seconds, no proper
// motion); rows 63, 102, 141, 142, 185, 191 and 195 are fixed reference places
// kept exactly as given. Names are spelled as the programs show them.
// Two navigational rows are mended against the catalogue the suite once
// carried: ALKAID's right ascension is 13h 47m 32s (it read 42s, 2.5' of SHA
// off) and ELTANIN's declination +51 29' 20" (it read +56, five degrees off).
//
// Declination components each carry the sign of the declination; a southern
// declination under one degree has 0 degrees and negative minutes and seconds.
#include "catalogue.h"

#include <array>


namespace nav {

// clang-format off
const CatalogueRow kStarCatalogue[kCatalogueRows] = {
    // No. name              RA h   m   s  Dec d    m    s
    {  1, "ACAMAR",            2, 58, 16, -40, -18, -17},
    {  2, "ACHERNAR",          1, 37, 43, -57, -14, -12},
    {  3, "ACRUX",            12, 26, 36, -63,  -5, -56},
    {  4, "ADHARA",            6, 58, 38, -28, -58, -20},
    {  5, "ALDEBERAN",         4, 35, 55,  16,  30,  33},
    {  6, "ALIOTH",           12, 54,  2,  55,  57,  35},
    {  7, "ALKAID",           13, 47, 32,  49,  18,  48},
    {  8, "AL NA'IR",         22,  8, 14, -46, -57, -40},
    {  9, "ALNILAM",           5, 36, 13,  -1, -12,  -7},
    { 10, "ALPHARD",           9, 27, 35,  -8, -39, -31},
    { 11, "ALPHECCA",         15, 34, 41,  26,  42,  53},
    { 12, "ALPHERATZ",         0,  8, 23,  29,   5,  26},
    { 13, "ALTAIR",           19, 50, 47,   8,  52,   6},
    { 14, "ANKAA",             0, 26, 17, -42, -18, -22},
    { 15, "ANTARES",          16, 29, 24, -26, -25, -55},
    { 16, "ARCTURUS",         14, 15, 40,  19,  10,  57},
    { 17, "ATRIA",            16, 48, 40, -69,  -1, -39},
    { 18, "AVIOR",             8, 22, 31, -59, -30, -34},
    { 19, "BELLATRIX",         5, 25,  8,   6,  20,  59},
    { 20, "BETELGEUSE",        5, 55, 10,   7,  24,  26},
    { 21, "CANOPUS",           6, 23, 57, -52, -41, -44},
    { 22, "CAPELLA",           5, 16, 41,  45,  59,  53},
    { 23, "DENEB",            20, 41, 26,  45,  16,  49},
    { 24, "DENEBOLA",         11, 49,  4,  14,  34,  19},
    { 25, "DIPHDA",            0, 43, 35, -17, -59, -12},
    { 26, "DUBHE",            11,  3, 44,  61,  45,   3},
    { 27, "ELNATH",            5, 26, 18,  28,  36,  27},
    { 28, "ELTANIN",          17, 56, 36,  51,  29,  20},
    { 29, "ENIF",             21, 44, 11,   9,  52,  30},
    { 30, "FOMALHAUT",        22, 57, 39, -29, -37, -20},
    { 31, "GACRUX",           12, 31, 10, -57,  -6, -47},
    { 32, "GIENAH",           12, 15, 48, -17, -32, -31},
    { 33, "HADAR",            14,  3, 49, -60, -22, -22},
    { 34, "HAMAL",             2,  7, 10,  23,  27,  45},
    { 35, "KAUS AUSTRALIS",   18, 24, 10, -34, -23,  -5},
    { 36, "KOCHAB",           14, 50, 42,  74,   9,  19},
    { 37, "MARKAB",           23,  4, 46,  15,  12,  19},
    { 38, "MENKAR",            3,  2, 17,   4,   5,  23},
    { 39, "MENKENT",          14,  6, 41, -36, -22, -12},
    { 40, "MIAPLACIDUS",       9, 13, 12, -69, -43,  -2},
    { 41, "MIRFAK",            3, 24, 19,  49,  51,  40},
    { 42, "NUNKI",            18, 55, 16, -26, -17, -48},
    { 43, "PEACOCK",          20, 25, 39, -56, -44,  -6},
    { 44, "POLLUX",            7, 45, 19,  28,   1,  34},
    { 45, "PROCYON",           7, 39, 18,   5,  13,  30},
    { 46, "RASALHAGUE",       17, 34, 56,  12,  33,  36},
    { 47, "REGULUS",          10,  8, 22,  11,  58,   2},
    { 48, "RIGEL",             5, 14, 32,  -8, -12,  -6},
    { 49, "RIGIL KENTAURUS",  14, 39, 37, -60, -50,  -2},
    { 50, "SABIK",            17, 10, 23, -15, -43, -30},
    { 51, "SCHEDAR",           0, 40, 30,  56,  32,  15},
    { 52, "SHAULA",           17, 33, 36, -37,  -6, -14},
    { 53, "SIRIUS",            6, 45,  9, -16, -42, -58},
    { 54, "SPICA",            13, 25, 12, -11,  -9, -41},
    { 55, "SUHAIL",            9,  8,  0, -43, -25, -57},
    { 56, "VEGA",             18, 36, 56,  38,  47,   1},
    { 57, "ZUBENELGENUBI",    14, 50, 53, -16,  -2, -30},
    { 58, "POLARIS",           2, 31, 50,  89,  15,  51},
    // further stars, in order of right ascension
    { 59, "CAPH",              0,  9, 11,  59,   8,  59},
    { 60, "ALGENIB",           0, 13, 14,  15,  11,   1},
    { 61, "BET-HYI",           0, 25, 45, -77, -15, -15},
    { 62, "DEL-AND",           0, 39, 20,  30,  51,  39},
    { 63, "DENEB KAITOS",      0, 43, 35, -17, -59, -12},
    { 64, "ETA-CAS",           0, 49,  6,  57,  48,  57},
    { 65, "GAM-CAS",           0, 56, 43,  60,  43,   0},
    { 66, "BET-PHE",           1,  6,  5, -46, -43,  -7},
    { 67, "ETA-CET",           1,  8, 35, -10, -10, -56},
    { 68, "MIRACH",            1,  9, 44,  35,  37,  14},
    { 69, "RUCHBAH",           1, 25, 49,  60,  14,   7},
    { 70, "GAM-PHE",           1, 28, 22, -43, -19,  -6},
    { 71, "TAU-CET",           1, 44,  4, -15, -56, -15},
    { 72, "ALP-TRI",           1, 53,  5,  29,  34,  44},
    { 73, "EPS-CAS",           1, 54, 24,  63,  40,  12},
    { 74, "SHERATAN",          1, 54, 38,  20,  48,  29},
    { 75, "ALP-HYI",           1, 58, 46, -61, -34, -11},
    { 76, "ALMACH",            2,  3, 54,  42,  19,  47},
    { 77, "BET-TRI",           2,  9, 33,  34,  59,  14},
    { 78, "MIRA",              2, 19, 21,  -2, -58, -39},
    { 79, "GAM-CET",           2, 43, 18,   3,  14,   9},
    { 80, "GAM-PER",           3,  4, 48,  53,  30,  23},
    { 81, "RHO-PER",           3,  5, 11,  38,  50,  25},
    { 82, "ALGOL",             3,  8, 10,  40,  57,  20},
    { 83, "DEL-PER",           3, 42, 56,  47,  47,  15},
    { 84, "GAM-HYI",           3, 47, 14, -74, -14, -20},
    { 85, "ALCYONE",           3, 47, 29,  24,   6,  18},
    { 86, "ATIK",              3, 54,  8,  31,  53,   1},
    { 87, "EPS-PER",           3, 57, 51,  40,   0,  37},
    { 88, "ZAURAK",            3, 58,  2, -13, -30, -31},
    { 89, "LAM-TAU",           4,  0, 41,  12,  29,  25},
    { 90, "ALP-RET",           4, 14, 26, -62, -28, -26},
    { 91, "THE2-TAU",          4, 28, 40,  15,  52,  15},
    { 92, "ALP-DOR",           4, 34,  0, -55,  -2, -42},
    { 93, "PI3-ORI",           4, 49, 50,   6,  57,  41},
    { 94, "TAU-AUR",           4, 57,  0,  33,   9,  58},
    { 95, "EPS-AUR",           5,  1, 58,  43,  49,  24},
    { 96, "EPS-LEP",           5,  5, 28, -22, -22, -16},
    { 97, "ETA-AUR",           5,  6, 31,  41,  14,   4},
    { 98, "CURSA",             5,  7, 51,  -5,  -5, -11},
    { 99, "MU-LEP",            5, 12, 56, -16, -12, -20},
    {100, "ETA-ORI",           5, 24, 29,  -2, -23, -49},
    {101, "NIHAL",             5, 28, 15, -20, -45, -34},
    {102, "MINTAKA",           5, 32,  0,   0, -17, -57},
    {103, "ARNEB",             5, 32, 44, -17, -49, -20},
    {104, "MEISSA",            5, 35,  8,   9,  56,   3},
    {105, "TAU-ORI",           5, 35, 26,  -5, -54, -36},
    {106, "ZI-TAU",            5, 37, 39,  21,   8,  33},
    {107, "PHACT",             5, 39, 39, -34,  -4, -27},
    {108, "ALNITAK",           5, 40, 46,  -1, -56, -34},
    {109, "SAIPH",             5, 47, 45,  -9, -40, -11},
    {110, "WASN",              5, 50, 58, -35, -46,  -6},
    {111, "MENKALINAN",        5, 59, 32,  44,  56,  51},
    {112, "THE-AUR",           5, 59, 43,  37,  12,  45},
    {113, "PROPUS",            6, 14, 53,  22,  30,  24},
    {114, "FURUD",             6, 20, 19, -30,  -3, -48},
    {115, "MIRZAM",            6, 22, 42, -17, -57, -21},
    {116, "MU-GEM",            6, 22, 58,  22,  30,  49},
    {117, "ALHENA",            6, 37, 43,  16,  23,  57},
    {118, "NU-PUP",            6, 37, 46, -43, -11, -46},
    {119, "MEBSUTA",           6, 43, 56,  25,   7,  52},
    {120, "XI-GEM",            6, 45, 17,  12,  53,  44},
    {121, "ALP-PIC",           6, 48, 11, -61, -56, -29},
    {122, "TAU-PUP",           6, 49, 56, -50, -36, -53},
    {123, "SIG-CMA",           7,  1, 43, -27, -56,  -5},
    {124, "OMI-CMA",           7,  3,  2, -23, -50,   0},
    {125, "DEL-CMA",           7,  8, 24, -26, -23, -36},
    {126, "PI-PUP",            7, 17,  9, -37,  -5, -51},
    {127, "ALUDRA",            7, 24,  6, -29, -18, -11},
    {128, "GOMEISA",           7, 27,  9,   8,  17,  22},
    {129, "SIG-PUP",           7, 29, 14, -43, -18,  -5},
    {130, "CASTOR",            7, 34, 36,  31,  53,  18},
    {131, "XI-PUP",            7, 49, 18, -24, -51, -35},
    {132, "CHI-CAR",           7, 56, 47, -52, -58, -56},
    {133, "ZET-PUP",           8,  3, 35, -40,   0, -12},
    {134, "RHO-PUP",           8,  7, 33, -24, -18, -15},
    {135, "GAM-VEL",           8,  9, 32, -47, -20, -12},
    {136, "MUSCIDA",           8, 30, 16,  60,  43,   5},
    {137, "DEL-VEL",           8, 44, 42, -54, -42, -30},
    {138, "EPS-HYA",           8, 46, 47,   6,  25,   8},
    {139, "ZET-HYA",           8, 55, 24,   5,  56,  44},
    {140, "TALITHA",           8, 59, 12,  48,   2,  30},
    {141, "LAM-VEL",           9,  8,  0, -43, -25, -57},
    {142, "aCAR",              9, 10, 58, -58, -58,  -1},
    {143, "ASPIDISKE",         9, 17,  5, -59, -16, -31},
    {144, "ALP-LYN",           9, 21,  3,  34,  23,  33},
    {145, "KAP-VEL",           9, 22,  7, -55,   0, -39},
    {146, "NVEL",              9, 31, 13, -57,  -2,  -4},
    {147, "THE-UMa",           9, 32, 51,  51,  40,  38},
    {148, "EPS-LEO",           9, 45, 51,  23,  46,  27},
    {149, "NU-CAR",            9, 47,  6, -65,  -4, -19},
    {150, "OME-CAR",          10, 13, 44, -70,  -2, -17},
    {151, "ADHAFERA",         10, 16, 41,  23,  25,   2},
    {152, "qCAR",             10, 17,  5, -61, -19, -56},
    {153, "TANIA BOREALIS",   10, 17,  6,  42,  54,  52},
    {154, "ALGIEBA",          10, 19, 58,  19,  50,  30},
    {155, "TANIA AUSTRALIS",  10, 22, 20,  41,  29,  58},
    {156, "pCAR",             10, 32,  1, -61, -41,  -7},
    {157, "THE-CAR",          10, 42, 57, -64, -23, -40},
    {158, "MU-VEL",           10, 46, 46, -49, -25, -12},
    {159, "NU-HYA",           10, 49, 38, -16, -11, -37},
    {160, "MERAK",            11,  1, 51,  56,  22,  57},
    {161, "PSI-UMA",          11,  9, 40,  44,  29,  55},
    {162, "ZOSMA",            11, 14,  7,  20,  31,  25},
    {163, "CHERTAN",          11, 14, 14,  15,  25,  46},
    {164, "ALULA BOREALIS",   11, 18, 29,  33,   5,  39},
    {165, "LAM-CEN",          11, 35, 47, -63,  -1, -11},
    {166, "PHECDA",           11, 53, 50,  53,  41,  41},
    {167, "DEL-CEN",          12,  8, 22, -50, -43, -21},
    {168, "EPS-CRV",          12, 10,  8, -22, -37, -11},
    {169, "DEL-CRU",          12, 15,  9, -58, -44, -56},
    {170, "MEGREZ",           12, 15, 26,  57,   1,  57},
    {171, "AL2-CRU",          12, 26, 37, -63,  -5, -58},
    {172, "ALGORAB",          12, 29, 52, -16, -30, -56},
    {173, "BET-CRV",          12, 34, 23, -23, -23, -48},
    {174, "AL-MUS",           12, 37, 11, -69,  -8,  -8},
    {175, "GAM-CEN",          12, 41, 31, -48, -57, -35},
    {176, "PORRIMA",          12, 41, 40,  -1, -26, -58},
    {177, "BET-MUS",          12, 46, 17, -68,  -6, -29},
    {178, "MIMOSA",           12, 47, 43, -59, -41, -19},
    {179, "DEL-VIR",          12, 55, 36,   3,  23,  51},
    {180, "COR CAROLI",       12, 56,  2,  38,  19,   6},
    {181, "VINDEMIATRIX",     13,  2, 11,  10,  57,  33},
    {182, "GAM-HYA",          13, 18, 55, -23, -10, -18},
    {183, "IOT-CEN",          13, 20, 36, -36, -42, -44},
    {184, "MIZAR",            13, 23, 56,  54,  55,  31},
    {185, "ZET-VIR",          13, 34, 42,   0, -35, -46},
    {186, "EPS-CEN",          13, 39, 53, -53, -27, -59},
    {187, "NU-CEN",           13, 49, 30, -41, -41, -16},
    {188, "MU-CEN",           13, 49, 37, -42, -28, -26},
    {189, "MUPHRID",          13, 54, 41,  18,  23,  52},
    {190, "ZET-CEN",          13, 55, 32, -47, -17, -18},
    {191, "BET-CEN",          14,  3, 49, -60, -22, -22},
    {192, "PI-HYA",           14,  6, 22, -26, -40, -57},
    {193, "SEGINUS",          14, 32,  5,  38,  18,  30},
    {194, "ETA-CEN",          14, 35, 30, -42,  -9, -28},
    {195, "AL2-CEN",          14, 39, 35, -60, -50, -13},
    {196, "ALP-LUP",          14, 41, 56, -47, -23, -18},
    {197, "ALP-CIR",          14, 42, 30, -64, -58, -31},
    {198, "IZAR",             14, 44, 59,  27,   4,  27},
    {199, "BET-LUP",          14, 58, 32, -43,  -8,  -2},
    {200, "KAP-CEN",          14, 59, 10, -42,  -6, -15},
    {201, "NEKKAR",           15,  1, 57,  40,  23,  26},
    {202, "SIG-LIB",          15,  4,  4, -25, -16, -55},
    {203, "ZET-LUP",          15, 12, 17, -52,  -5, -57},
    {204, "DEL-BOO",          15, 15, 30,  33,  18,  53},
    {205, "ZUBENESCHAMALI",   15, 17,  0,  -9, -22, -59},
    {206, "GAM-TRA",          15, 18, 55, -68, -40, -46},
    {207, "PHERKAD",          15, 20, 44,  71,  50,   2},
    {208, "DEL-LUP",          15, 21, 22, -40, -38, -51},
    {209, "EPS-LUP",          15, 22, 41, -44, -41, -22},
    {210, "EDASICH",          15, 24, 56,  58,  57,  58},
    {211, "GAM-LUP",          15, 35,  9, -41, -10,  -1},
    {212, "UNAKALHAI",        15, 44, 16,   6,  25,  32},
    {213, "BET-TRA",          15, 55,  9, -63, -25, -50},
    {214, "PI-SCO",           15, 58, 51, -26,  -6, -51},
    {215, "ETA-LUP",          16,  0,  7, -38, -23, -49},
    {216, "DEL-SCO",          16,  0, 20, -22, -37, -18},
    {217, "GRAFFIAS",         16,  5, 26, -19, -48, -20},
    {218, "YED PRIOR",        16, 14, 21,  -3, -41, -40},
    {219, "YED POSTERIOR",    16, 18, 19,  -4, -41, -33},
    {220, "SIG-SCO",          16, 21, 11, -25, -35, -34},
    {221, "ETA-DRA",          16, 24,  0,  61,  30,  51},
    {222, "KORNEPHOROS",      16, 30, 13,  21,  29,  23},
    {223, "TAU-SCO",          16, 35, 53, -28, -12, -58},
    {224, "ZET-OPH",          16, 37, 10, -10, -34,  -2},
    {225, "ZRT-HER",          16, 41, 17,  31,  36,  11},
    {226, "EPS-SCO",          16, 50, 10, -34, -17, -36},
    {227, "MU1-SCO",          16, 51, 52, -38,  -2, -51},
    {228, "KAP-OPH",          16, 57, 40,   9,  22,  30},
    {229, "ZET-ARA",          16, 58, 37, -55, -59, -25},
    {230, "ZET-DRA",          17,  8, 47,  65,  42,  53},
    {231, "ETA-SCO",          17, 12,  9, -43, -14, -21},
    {232, "RASALGETHI",       17, 14, 39,  14,  23,  25},
    {233, "DEL-HER",          17, 15,  2,  24,  50,  21},
    {234, "PI-HER",           17, 15,  3,  36,  48,  33},
    {235, "THE-OPH",          17, 22,  1, -24, -59, -58},
    {236, "BET-ARA",          17, 25, 18, -55, -31, -48},
    {237, "GAM-ARA",          17, 25, 24, -56, -22, -39},
    {238, "RASTABAN",         17, 30, 26,  52,  18,   5},
    {239, "LESATH",           17, 30, 46, -37, -17, -45},
    {240, "ALP-ARA",          17, 31, 51, -49, -52, -34},
    {241, "THE-SCO",          17, 37, 19, -42, -59, -52},
    {242, "KAP-SCO",          17, 42, 29, -39,  -1, -48},
    {243, "CEBALRAI",         17, 43, 28,   4,  34,   2},
    {244, "MU-HER",           17, 46, 28,  27,  43,  14},
    {245, "IOT-SCO",          17, 47, 35, -40,  -7, -37},
    {246, "G SCO",            17, 49, 52, -37,  -2, -36},
    {247, "NU-OPH",           17, 59,  2,  -9, -46, -25},
    {248, "ALNASL",           18,  5, 49, -30, -25, -27},
    {249, "ETA-SGR",          18, 17, 38, -36, -45, -42},
    {250, "KAUS MEDIA",       18, 21,  0, -29, -49, -41},
    {251, "ETA-SER",          18, 21, 19,  -2, -53, -56},
    {252, "KAUS BOREALIS",    18, 27, 58, -25, -25, -18},
    {253, "PHI-SGR",          18, 45, 39, -26, -59, -27},
    {254, "SHELIAK",          18, 50,  5,  33,  21,  46},
    {255, "SULAFAT",          18, 58, 57,  32,  41,  22},
    {256, "ASCELLA",          19,  2, 37, -29, -52, -49},
    {257, "ZET-AQL",          19,  5, 25,  13,  51,  48},
    {258, "LAM-AQL",          19,  6, 15,  -4, -52, -57},
    {259, "TAU-SGR",          19,  6, 56, -27, -40, -14},
    {260, "PI-SGR",           19,  9, 46, -21,  -1, -25},
    {261, "ALTAIS",           19, 12, 33,  67,  39,  42},
    {262, "DEL-AQL",          19, 25, 30,   3,   6,  53},
    {263, "ALBIREO",          19, 30, 43,  27,  57,  35},
    {264, "DEL-CYG",          19, 44, 59,  45,   7,  51},
    {265, "TARAZED",          19, 46, 16,  10,  36,  48},
    {266, "GAM-SGE",          19, 58, 45,  19,  29,  32},
    {267, "THE-AQL",          20, 11, 18,   0, -49, -17},
    {268, "DABIH",            20, 21,  1, -14, -46, -53},
    {269, "SADR",             20, 22, 14,  40,  15,  24},
    {270, "ALP-IND",          20, 37, 34, -47, -17, -29},
    {271, "BET-PAV",          20, 44, 58, -66, -12, -11},
    {272, "ETA-CEP",          20, 45, 17,  61,  50,  20},
    {273, "EPS-CYG",          20, 46, 13,  33,  58,  13},
    {274, "ZET-CYG",          21, 12, 56,  30,  13,  37},
    {275, "ALDERAMIN",        21, 18, 35,  62,  35,   8},
    {276, "ALFIRK",           21, 28, 40,  70,  33,  39},
    {277, "SADALSUUD",        21, 31, 34,  -5, -34, -16},
    {278, "DENEG ALGEDI",     21, 47,  2, -16,  -7, -38},
    {279, "GAM-GRU",          21, 53, 56, -37, -21, -54},
    {280, "SADALMELIK",       22,  5, 47,   0, -19, -11},
    {281, "ZET-CEP",          22, 10, 51,  58,  12,   4},
    {282, "ALP-TUC",          22, 18, 30, -60, -15, -35},
    {283, "HOMAM",            22, 41, 28,  10,  49,  53},
    {284, "BET-GRU",          22, 42, 40, -46, -53,  -5},
    {285, "MATAR",            22, 43,  0,  30,  13,  17},
    {286, "EPS-GRU",          22, 48, 33, -51, -19,  -1},
    {287, "SADALBARI",        22, 50,  0,  24,  36,   6},
    {288, "SKAT",             22, 54, 39, -15, -49, -15},
    {289, "SCHEAT",           23,  3, 47,  28,   4,  58},
    {290, "ERRAI",            23, 39, 21,  77,  37,  57},
};
// clang-format on

CataloguePlace cataloguePlaceOf(const StarRecord& record) {
  // The whole reduction is done in float. From 16 h upward a float number of hours has steps of
  // about 0.000002 h, some 0.007 s of time, which is far finer than the whole seconds the
  // catalogue gives.
  const float h = static_cast<float>(record.raHours);
  const float m = static_cast<float>(record.raMinutes);
  const float s = static_cast<float>(record.raSeconds);
  // Each component brings its own sign, so the three are simply added below and no sign is taken
  // from the degrees. MINTAKA, row 102, is 0, -17, -57: its degrees cannot show that it is
  // southern, and only the minutes and seconds make the sum negative, -0.299 deg. With the sign on
  // the degrees alone, -40, 18, 17 would add up to -39.695 deg and not to -40.305.
  const float d = static_cast<float>(record.decDegrees);
  const float dm = static_cast<float>(record.decMinutes);
  const float ds = static_cast<float>(record.decSeconds);

  // ACAMAR at 2h 58m 16s gives 2 + 0.966667 + 0.004444 = 2.971111 h, times 15 is 44.566667 deg, or
  // about 0.7778 rad. annualPrecession is given radians, while the place is stored in hours, so
  // raHours below undoes the factor. The trip through radians and back can change the last bits of
  // the float, so storing the plain sum of hours could alter results in their last digit.
  const float ra = (h + m / 60.0f + s / 3600.0f) * 15.0f / kDegPerRad;  // [rad]
  // For ACAMAR this is -40 - 0.3 - 0.004722 = -40.304722 deg, or about -0.7035 rad. As with the
  // right ascension, the radians serve the precession and the stored value goes back to degrees,
  // so that precessedPlace can add a shift in arcseconds after one division by 3600.
  const float dec = (d + dm / 60.0f + ds / 3600.0f) / kDegPerRad;       // [rad]
  // The rates times one year are the rates themselves, exactly.
  return CataloguePlace{.raHours = ra * kDegPerRad / 15.0f,
                        .decDeg = dec * kDegPerRad,
                        .annualRate = annualPrecession(ra, dec, 1.0f)};
}

namespace {

// Works out a whole table in one pass, taking each row through catalogueRow, starRecordFromRow and
// cataloguePlaceOf. Asking catalogueRow, and not reading kStarCatalogue directly, is what lets a
// row in which the variant differs reach the table.
CataloguePlaces placesOf(const StarFileVariant& variant) {
  // The braces give every entry a definite value before the loop starts. Entries past
  // variant.rows, should there be any, stay in that state and hold no star.
  CataloguePlaces places{};
  // Body numbers count from 1 and the table from 0, so the bound is inclusive and the index is n -
  // 1: ACAMAR, number 1, goes to index 0 and ERRAI, number 290, to index 289. The index is not
  // tested here, so CataloguePlaces must have room for variant.rows entries.
  for (int n = 1; n <= variant.rows; ++n)
    places[n - 1] = cataloguePlaceOf(starRecordFromRow(catalogueRow(variant, n)));
  return places;
}

}  // namespace

// Hands out a table that is worked out once and then only read. The reference is to a static
// object, so a caller may keep it for the rest of the program without copying. Only aCarTenSeconds
// is looked at: variant.rows does not shorten the table, and a caller walking through it has to
// stop at the rows of its own variant. If variants came to differ in some further row, this choice
// would need another table, or one variant would be given the other's place.
const CataloguePlaces& cataloguePlaces(const StarFileVariant& variant) {
  // The copies differ only in row 142 (aCAR), so two tables serve every
  // variant; each is made on its first call, so a program makes only its own.
  if (variant.aCarTenSeconds) {
    // A static inside a function is made when control first reaches it, and only once even if
    // several threads arrive together, since the others wait. Should placesOf throw, the table
    // counts as not made and the next call tries again. It is built from kQuendraStars and not
    // from the variant passed in, so its contents cannot depend on which variant happened to ask
    // first.
    static const CataloguePlaces withTenSeconds = placesOf(kQuendraStars);
    return withTenSeconds;
  }
  // Reached only when aCarTenSeconds is false. kPlannerStars stands in for every such variant, so
  // it needs at least as many rows as the longest of them; otherwise the last entries that variant
  // may ask for would be left unfilled.
  static const CataloguePlaces asCatalogued = placesOf(kPlannerStars);
  return asCatalogued;
}

// Looks up a single star. The number is checked against the rows of the variant passed in and not
// against the shared table, so a variant of 58 rows would have number 59 turned down even where
// the table holds that star. catalogueRow is called there only for its answer to a bad number,
// which is why its result is discarded.
const CataloguePlace& cataloguePlace(const StarFileVariant& variant, BodyNumber n) {
  // A number outside the variant's rows: catalogueRow says so.
  if (n < 1 || n > variant.rows) static_cast<void>(catalogueRow(variant, n));
  // The subtraction is done in int before the cast, so n has to be at least 1 by now: for 0 the
  // cast of -1 would give the largest size_t. The line therefore depends on catalogueRow not
  // returning for a number outside the rows. The first call for a table pays for all of its rows,
  // later ones only for the indexing, and the reference stays good after the return because the
  // table is static.
  return cataloguePlaces(variant)[static_cast<std::size_t>(n - 1)];
}

// Moves a stored place from J2000.0 to the wanted instant with the rates that cataloguePlaceOf
// worked out beforehand, so a call takes a few multiplications and no trigonometry. The rates are
// held at their J2000.0 values, which makes the shift linear in time: the further the date is from
// 2000, the rougher the place. The right ascension suffers most near the pole, as with POLARIS,
// because its precession grows with the tangent of the declination. Nothing is added for nutation,
// aberration or a star's own motion.
EquatorialPlace precessedPlace(const CataloguePlace& place, float t2000) {
  // t2000 counts centuries from J2000.0 and the rates are per year, hence the factor 100. It is
  // negative before 2000, and both shifts then run backwards: -0.08 gives -8 years.
  const float years = 100.0f * t2000;
  // At a rate of 3 s a year, -8 years give -24 s of time, which the division by 3600 below turns
  // into -0.006667 h. That is 0.1 deg less right ascension, and so 0.1 deg more SHA.
  const float raShift = place.annualRate.rightAscensionSec * years;  // [s of time]
  // These are seconds of arc, while the line above has seconds of time, 15 times as large. Both
  // are divided by 3600 below, but one becomes degrees and the other hours, so the two shifts must
  // not be exchanged. A rate of 20 arcsec a year over -8 years is -160 arcsec, or -0.044444 deg.
  const float decShift = place.annualRate.declinationArcsec * years;    // [arcsec]
  // SHA runs westward and right ascension eastward, hence the subtraction from 360. The shift is
  // added in hours before the factor 15 makes degrees of the sum: ACAMAR without a shift has 360 -
  // 15 x 2.971111 = 315.433333 deg. The result is not brought back into 0..360, so a right
  // ascension shifted below 0 h gives more than 360 and one shifted past 24 h gives less than 0.
  // The declination is summed in degrees and turned into radians last, so the two fields leave in
  // different units.
  return EquatorialPlace{.shaDeg = 360.0f - 15.0f * (raShift / 3600.0f + place.raHours),
                         .declinationRad = (decShift / 3600.0f + place.decDeg) / kDegPerRad};
}

// Visual magnitudes of rows 1..290, in order of number (row n at index n - 1),
// for marks sized by brightness and for preferring the brighter of two sights:
// the Yale Bright Star Catalogue's V magnitudes, good to about 0.05 (ACRUX and
// RIGIL KENTAURUS the combined light of the pair; ANTARES and BETELGEUSE vary).
// clang-format off
const float kStarMagnitudes[kCatalogueRows] = {
    2.88f, 0.46f, 0.77f, 1.50f, 0.85f, 1.77f, 1.86f, 1.74f, 1.70f, 1.98f,  // 1..10
    2.23f, 2.06f, 0.77f, 2.39f, 0.96f, -0.04f, 1.92f, 1.86f, 1.64f, 0.50f,  // 11..20
    -0.72f, 0.08f, 1.25f, 2.14f, 2.04f, 1.79f, 1.65f, 2.23f, 2.39f, 1.16f,  // 21..30
    1.63f, 2.59f, 0.61f, 2.00f, 1.85f, 2.08f, 2.49f, 2.53f, 2.06f, 1.68f,  // 31..40
    1.79f, 2.02f, 1.94f, 1.14f, 0.38f, 2.08f, 1.35f, 0.12f, -0.27f, 2.43f,  // 41..50
    2.23f, 1.63f, -1.46f, 0.98f, 2.21f, 0.03f, 2.75f, 2.02f, 2.27f, 2.83f,  // 51..60
    2.80f, 3.27f, 2.04f, 3.44f, 2.47f, 3.31f, 3.45f, 2.06f, 2.68f, 3.41f,  // 61..70
    3.50f, 3.41f, 3.38f, 2.64f, 2.86f, 2.26f, 3.00f, 3.04f, 3.47f, 2.93f,  // 71..80
    3.39f, 2.12f, 3.01f, 3.24f, 2.87f, 2.85f, 2.89f, 2.95f, 3.47f, 3.35f,  // 81..90
    3.40f, 3.27f, 3.19f, 2.69f, 2.99f, 3.19f, 3.17f, 2.79f, 3.31f, 3.36f,  // 91..100
    2.84f, 2.23f, 2.58f, 3.54f, 2.77f, 3.00f, 2.64f, 2.05f, 2.06f, 3.12f,  // 101..110
    1.90f, 2.62f, 3.28f, 3.02f, 1.98f, 2.88f, 1.93f, 3.17f, 2.98f, 3.36f,  // 111..120
    3.27f, 2.93f, 3.47f, 3.02f, 1.84f, 2.70f, 2.45f, 2.90f, 3.25f, 1.98f,  // 121..130
    3.34f, 3.47f, 2.25f, 2.81f, 1.78f, 3.36f, 1.96f, 3.38f, 3.11f, 3.14f,  // 131..140
    2.21f, 3.44f, 2.25f, 3.13f, 2.50f, 3.13f, 3.17f, 2.98f, 3.01f, 3.32f,  // 141..150
    3.44f, 3.40f, 3.45f, 2.61f, 3.05f, 3.32f, 2.76f, 2.69f, 3.11f, 2.37f,  // 151..160
    3.01f, 2.56f, 3.34f, 3.48f, 3.13f, 2.44f, 2.60f, 3.00f, 2.80f, 3.31f,  // 161..170
    1.73f, 2.95f, 2.65f, 2.69f, 2.17f, 3.65f, 3.05f, 1.25f, 3.38f, 2.90f,  // 171..180
    2.83f, 3.00f, 2.75f, 2.27f, 3.37f, 2.30f, 3.41f, 3.04f, 2.68f, 2.55f,  // 181..190
    0.61f, 3.27f, 3.03f, 2.31f, 1.33f, 2.30f, 3.19f, 2.70f, 2.68f, 3.13f,  // 191..200
    3.50f, 3.29f, 3.41f, 3.47f, 2.61f, 2.89f, 3.05f, 3.22f, 3.37f, 3.29f,  // 201..210
    2.78f, 2.65f, 2.85f, 2.89f, 3.41f, 2.32f, 2.62f, 2.74f, 3.24f, 2.89f,  // 211..220
    2.74f, 2.77f, 2.82f, 2.56f, 2.81f, 2.29f, 3.08f, 3.20f, 3.13f, 3.17f,  // 221..230
    3.33f, 3.48f, 3.14f, 3.16f, 3.27f, 2.85f, 3.34f, 2.79f, 2.69f, 2.95f,  // 231..240
    1.87f, 2.41f, 2.77f, 3.42f, 3.03f, 3.21f, 3.34f, 2.99f, 3.11f, 2.70f,  // 241..250
    3.26f, 2.81f, 3.17f, 3.45f, 3.24f, 2.60f, 2.99f, 3.44f, 3.32f, 2.89f,  // 251..260
    3.07f, 3.36f, 3.08f, 2.87f, 2.72f, 3.47f, 3.23f, 3.08f, 2.20f, 3.11f,  // 261..270
    3.42f, 3.43f, 2.46f, 3.20f, 2.44f, 3.23f, 2.91f, 2.87f, 3.01f, 2.96f,  // 271..280
    3.35f, 2.86f, 3.40f, 2.10f, 2.94f, 3.49f, 3.48f, 3.27f, 2.42f, 3.21f,  // 281..290
};
// clang-format on

float starMagnitude(BodyNumber n) {
  // A number outside the table gets 6.0, fainter than every star listed, the faintest being
  // PORRIMA at 3.65. In a comparison by brightness such a body therefore loses to any listed star.
  // The planets' numbers 291..294 fall here too, so their brightness has to be asked of
  // typicalPlanetMagnitude; asked here, Venus would rank behind all the stars.
  if (n < 1 || n > kCatalogueRows) return 6.0f;
  // SIRIUS, number 53, is read at index 52 and gives -1.46. The magnitudes are tied to
  // kStarCatalogue by position alone, so a row moved or inserted there needs the same change here,
  // or stars would silently take their neighbours' brightness.
  return kStarMagnitudes[n - 1];
}

// Gives one fixed value for each planet whatever the date, since no instant is passed in. That is
// enough to rank bodies by brightness but does not tell how bright a planet is on a given night:
// the real Mars varies by more than four magnitudes.
float typicalPlanetMagnitude(Planet planet) {
  switch (planet) {
    // Smaller is brighter, so Venus comes before every star of the table, SIRIUS at -1.46
    // included. Of the values in this file only Jupiter's -2.2 also falls below that of SIRIUS.
    case Planet::Venus: return -4.0f;
    // Mars and Saturn share 0.7, so brightness alone cannot decide between them. The value puts
    // both just ahead of ACRUX and ALTAIR at 0.77 and behind HADAR at 0.61.
    case Planet::Mars: return 0.7f;
    case Planet::Jupiter: return -2.2f;
    case Planet::Saturn: return 0.7f;
  }
  // Reached only by a value that is none of the four, such as one cast from another number, and
  // answered with the same faint 6.0 that starMagnitude uses. Leaving out a default case lets a
  // compiler warn when an enumerator is added to Planet without a magnitude here.
  return 6.0f;
}

}  // namespace nav
