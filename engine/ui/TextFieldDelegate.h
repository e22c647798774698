// What a text field asks its delegate before it attaches, detaches, inserts or deletes.
#pragma once

namespace engine {

class TextFieldTTF;

// Each answer says whether the delegate keeps the field from doing it: true refuses (or, for
// insert and delete, handles the input itself, so the field leaves its text alone). The base
// answers false to all four.
class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate();
    virtual bool onTextFieldAttachWithIME(TextFieldTTF* sender);
    virtual bool onTextFieldDetachWithIME(TextFieldTTF* sender);
    // The whole run as typed or pasted, "\n" included; `byteLength` in bytes.
    virtual bool onTextFieldInsertText(TextFieldTTF* sender, const char* text, int byteLength);
    // The last character of the text and its byte length.
    virtual bool onTextFieldDeleteBackward(TextFieldTTF* sender, const char* deletedText, int byteLength);
};

}  // namespace engine
