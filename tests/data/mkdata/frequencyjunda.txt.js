module.exports = `1	了	2128528	9.27	le/liao3/liao4	(modal particle)
2	发	600000	12.5	fa1/fa4	to send out; hair
3	行	many	13.0	xing2	to walk
`;
