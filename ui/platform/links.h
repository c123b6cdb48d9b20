// The window's two links: the author's mail and the product's web page.
#pragma once

namespace kolvane {

// Reserved example domains until the product has its own.
inline constexpr char kAuthorMail[] = "kolvane@example.org";
inline constexpr char kProductSite[] = "https://www.example.org";
// The site as the window's picture shows it.
inline constexpr char kProductSiteName[] = "www.example.org";

// Each hands its address to the desktop; a failure (no mail program, no browser) shows
// nothing.
void OpenAuthorMail();
void OpenProductSite();

}  // namespace kolvane
