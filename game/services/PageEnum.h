#pragma once

// The kind of a page record.
enum class PageEnum {
    Page_Change = 1,
    Page_Btn = 2,
};
