// Tolvery's main window: the article browser with Tolvery's settings and its site button.
#pragma once

#include "ArticleForm.h"

class TForm1 : public TArticleForm {
 public:
  explicit TForm1(TComponent* Owner);

  TButton* Button2 = nullptr;

  void Button2Click(TObject* Sender);  // the maker's site
};

extern TForm1* Form1;
