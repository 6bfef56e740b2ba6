#pragma once

// The kind of a page record.
enum class PageEnum {
    Page_Change = 1, // a page was opened
    Page_Btn = 2,    // a button was pressed
};
