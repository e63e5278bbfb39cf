#pragma once

class QStyle;

// The running style with the classic desktop's narrow drop-down button on combo boxes, so that the
// text field of a list keeps the width its stored size was made for.
QStyle* ComboBoxStyle();
