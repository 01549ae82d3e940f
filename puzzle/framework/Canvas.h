#pragma once
// What the framework's view and print job know of a drawing surface: something a document paints
// its page on, at a resolution its fonts are realised with. The framework only hands canvases from
// the document (which makes them on a painter) back to the document; the drawing calls themselves
// belong to the documents' own surface, which is a canvas.
class Canvas {
public:
    virtual ~Canvas();

    // Vertical dots per inch of the reference side: fonts are realised with it.
    virtual int DpiY() const = 0;
};
