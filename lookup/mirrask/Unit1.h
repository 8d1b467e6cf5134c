// Mirrask's main window: the article browser with Mirrask's settings, its page rewrites and its
// two site labels at the foot of the window.
#pragma once

#include "ArticleForm.h"

class TForm1 : public TArticleForm {
 public:
  explicit TForm1(TComponent* Owner);

  TLabel* Label8 = nullptr;
  TLabel* Label9 = nullptr;

  void Label8Click(TObject* Sender);  // the maker's site
  void Label9Click(TObject* Sender);  // the partner site
};

extern TForm1* Form1;
