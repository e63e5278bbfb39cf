#pragma once

// A sheet of paper's size in whole millimetres.
struct TPaperMillimetres {
    int Width = 0;
    int Height = 0;
};

// The paper of the user's locale for paper sizes, as the C library reads the environment (LC_ALL,
// else LC_PAPER, else LANG): 216 x 279 where it says Letter. Where nothing is set or the locale named
// is not installed, the C locale's, which is A4.
TPaperMillimetres LocalePaperMillimetres();
